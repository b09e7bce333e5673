-- The groups loaded into a workout are kept per kind of workout ("Weights", "Cardio" or
-- "Stretching"): workouts of two kinds with the same program, training type and workout name keep
-- sets of their own. LoadGroups_Type is the training type and does not tell the kinds apart.
-- A row without a kind, stored before this change or by a copy that names none, counts for every
-- kind until one kind's set is written again.
ALTER TABLE SaveGroupsLoaded ADD COLUMN LoadGroups_Category TEXT;
