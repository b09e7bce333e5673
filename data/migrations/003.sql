-- A design's note belongs to its kind of workout (1 weights, 2 cardio, 3 stretching, as in the other
-- notes tables): designs of two kinds with the same training type, program name and workout name
-- keep notes of their own. A note stored without a kind, before this change or by a copy that names
-- none, serves every kind until one kind's design writes its note; the other kinds' designs of those
-- names then keep copies of their own.
ALTER TABLE Workout_Notes ADD COLUMN Notes_Workout_Type INTEGER;
