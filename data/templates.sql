-- Template rows (user number 0) that come with a new database.
--
-- A new user receives a copy of every row below under the new user number. Names are kept
-- within the widths of the windows that edit them: groups 25 characters, exercises 30,
-- body parts 20, tempos 23, cardio options 25, program and workout names 24, activity
-- groups 25 and activity names 30. Text values hold no apostrophe, no line break and no
-- vertical bar, so they also travel unchanged in exported training files.

-- ================================================================================================
-- Value lists of the workout grids
-- ================================================================================================

-- Cardio duration in minutes (up to three digits, kept as text).
INSERT INTO DefaultCardio_Duration (Duration_Time, Duration_TrainerNum) VALUES
    ('1', 0),
    ('2', 0),
    ('3', 0),
    ('5', 0),
    ('10', 0),
    ('15', 0),
    ('20', 0),
    ('25', 0),
    ('30', 0),
    ('35', 0),
    ('40', 0),
    ('45', 0),
    ('50', 0),
    ('60', 0),
    ('75', 0),
    ('90', 0),
    ('120', 0);

-- Cardio target heart rate in beats per minute.
INSERT INTO DefaultCardio_HRH (HRH_HeartRate, HRH_TrainerNum) VALUES
    (90, 0),
    (95, 0),
    (100, 0),
    (105, 0),
    (110, 0),
    (115, 0),
    (120, 0),
    (125, 0),
    (130, 0),
    (135, 0),
    (140, 0),
    (145, 0),
    (150, 0),
    (155, 0),
    (160, 0),
    (165, 0),
    (170, 0),
    (175, 0),
    (180, 0),
    (185, 0),
    (190, 0);

-- Cardio intensity in percent.
INSERT INTO DefaultCardio_Intensity (Intensity_Percent, Intensity_TrainerNum) VALUES
    (40, 0),
    (45, 0),
    (50, 0),
    (55, 0),
    (60, 0),
    (65, 0),
    (70, 0),
    (75, 0),
    (80, 0),
    (85, 0),
    (90, 0),
    (95, 0);

-- Cardio rest in minutes.
INSERT INTO DefaultCardio_Rest (Rest_Time, Rest_TrainerNum) VALUES
    (0, 0),
    (1, 0),
    (2, 0),
    (3, 0),
    (4, 0),
    (5, 0),
    (10, 0);

-- Weights: percent of the one-repetition maximum.
INSERT INTO DefaultMax (Max, Max_TrainerNum) VALUES
    (40, 0),
    (45, 0),
    (50, 0),
    (55, 0),
    (60, 0),
    (65, 0),
    (70, 0),
    (75, 0),
    (80, 0),
    (85, 0),
    (90, 0),
    (95, 0),
    (100, 0);

-- Weights: rest between sets in seconds.
INSERT INTO DefaultRest (Rest, Rest_TrainerNum) VALUES
    (15, 0),
    (30, 0),
    (45, 0),
    (60, 0),
    (75, 0),
    (90, 0),
    (120, 0),
    (150, 0),
    (180, 0),
    (240, 0),
    (300, 0);

-- Weights: sets.
INSERT INTO DefaultSets (Sets, Sets_TrainerNum) VALUES
    (1, 0),
    (2, 0),
    (3, 0),
    (4, 0),
    (5, 0),
    (6, 0),
    (7, 0),
    (8, 0),
    (9, 0),
    (10, 0);

-- Weights: tempo in seconds, lowering-pause-lifting.
INSERT INTO DefaultTempo (Tempo, Tempo_TrainerNum) VALUES
    ('1-0-1', 0),
    ('2-0-1', 0),
    ('2-0-2', 0),
    ('2-1-2', 0),
    ('2-2-2', 0),
    ('3-0-1', 0),
    ('3-0-3', 0),
    ('3-1-1', 0),
    ('4-0-1', 0),
    ('4-0-2', 0),
    ('Controlled', 0),
    ('Explosive', 0),
    ('Hold', 0);

-- Weights: weight in pounds (up to three digits).
INSERT INTO DefaultWeight (Weight, Weight_TrainerNum) VALUES
    (5, 0),
    (10, 0),
    (15, 0),
    (20, 0),
    (25, 0),
    (30, 0),
    (35, 0),
    (40, 0),
    (45, 0),
    (50, 0),
    (55, 0),
    (60, 0),
    (65, 0),
    (70, 0),
    (75, 0),
    (80, 0),
    (85, 0),
    (90, 0),
    (95, 0),
    (100, 0),
    (110, 0),
    (120, 0),
    (130, 0),
    (140, 0),
    (150, 0),
    (160, 0),
    (170, 0),
    (180, 0),
    (190, 0),
    (200, 0),
    (210, 0),
    (220, 0),
    (230, 0),
    (240, 0),
    (250, 0),
    (260, 0),
    (270, 0),
    (280, 0),
    (290, 0),
    (300, 0),
    (325, 0),
    (350, 0),
    (375, 0),
    (400, 0),
    (450, 0),
    (500, 0);

-- Weights: repetitions.
INSERT INTO DefaultReps (Reps, Reps_TrainerNum) VALUES
    (1, 0),
    (2, 0),
    (3, 0),
    (4, 0),
    (5, 0),
    (6, 0),
    (7, 0),
    (8, 0),
    (9, 0),
    (10, 0),
    (11, 0),
    (12, 0),
    (13, 0),
    (14, 0),
    (15, 0),
    (16, 0),
    (17, 0),
    (18, 0),
    (19, 0),
    (20, 0),
    (25, 0),
    (30, 0),
    (40, 0),
    (50, 0);

-- Stretching: range of motion in degrees.
INSERT INTO DefaultStretch_Degrees (Stretching_Degree, Stretching_TrainerNum) VALUES
    (15, 0),
    (30, 0),
    (45, 0),
    (60, 0),
    (75, 0),
    (90, 0),
    (105, 0),
    (120, 0),
    (135, 0),
    (150, 0),
    (165, 0),
    (180, 0);

-- Stretching: hold in seconds.
INSERT INTO DefaultStretch_Hold (Stretching_Hold, Stretching_TrainerNum) VALUES
    (10, 0),
    (15, 0),
    (20, 0),
    (30, 0),
    (45, 0),
    (60, 0),
    (90, 0),
    (120, 0);

-- Stretching: body part worked (up to 20 characters).
INSERT INTO DefaultStretch_Part (Stretching_Part, Stretching_TrainerNum) VALUES
    ('Neck', 0),
    ('Shoulders', 0),
    ('Chest', 0),
    ('Upper Back', 0),
    ('Lower Back', 0),
    ('Arms', 0),
    ('Wrists and Forearms', 0),
    ('Abdominals', 0),
    ('Sides', 0),
    ('Hips', 0),
    ('Hip Flexors', 0),
    ('Glutes', 0),
    ('Groin', 0),
    ('Hamstrings', 0),
    ('Quadriceps', 0),
    ('Calves', 0),
    ('Ankles', 0),
    ('Full Body', 0);

-- Stretching: rest in seconds.
INSERT INTO DefaultStretch_Rest (Stretching_Rest, Stretching_TrainerNum) VALUES
    (0, 0),
    (5, 0),
    (10, 0),
    (15, 0),
    (20, 0),
    (30, 0),
    (45, 0),
    (60, 0);

-- Stretching: warm-up in minutes.
INSERT INTO DefaultStretch_Warmup (Stretching_Warmup, Stretching_TrainerNum) VALUES
    (0, 0),
    (2, 0),
    (3, 0),
    (5, 0),
    (8, 0),
    (10, 0),
    (15, 0);

-- Cardio options: pace, course, machine settings.
INSERT INTO DefaultCardio_Options (Options_Values, Options_TrainerNum) VALUES
    ('Easy pace', 0),
    ('Moderate pace', 0),
    ('Brisk pace', 0),
    ('Warm up pace', 0),
    ('Cool down pace', 0),
    ('Easy jog', 0),
    ('Talk test pace', 0),
    ('Flat course', 0),
    ('Hilly course', 0),
    ('Incline 2%', 0),
    ('Incline 4%', 0),
    ('Incline 6%', 0),
    ('Incline 8%', 0),
    ('Speed 3.0 mph', 0),
    ('Speed 3.5 mph', 0),
    ('Speed 4.0 mph', 0),
    ('Speed 5.0 mph', 0),
    ('Speed 6.0 mph', 0),
    ('Level 2', 0),
    ('Level 4', 0),
    ('Level 6', 0),
    ('Level 8', 0),
    ('Level 10', 0),
    ('Resistance low', 0),
    ('Resistance medium', 0),
    ('Resistance high', 0),
    ('Cadence 80 rpm', 0),
    ('Cadence 90 rpm', 0);

-- ================================================================================================
-- Program wizard checklist
-- ================================================================================================

-- The wizard's pages in order, each with the item to complete there, none finished yet.
INSERT INTO App_Categories (Wizard_UserId, Wizard_Categories, Wizard_Items, Wizard_Order, Wizard_Finished) VALUES
    (0, 'Health Status Questionaire - PAR-Q', 'Check your health status', 1, 0),
    (0, 'Manage Exercise Groups', 'Manage groups and exercises', 2, 0),
    (0, 'Manage Exercises', 'Manage groups and exercises', 3, 0),
    (0, 'Gather More Information', 'Program Worksheet', 4, 0),
    (0, 'Training Intensity Assessments', 'Enter target heart range information', 5, 0),
    (0, 'Training Intensity Assessments', 'Enter 1 rep max information', 6, 0),
    (0, 'Workout Designers', 'Create your first workout', 7, 0),
    (0, 'Workout Scheduling and Workout Sheet', 'Schedule and print  your workouts', 8, 0),
    (0, 'Completed Workout Entry Areas', 'Enter results of your completed workout', 9, 0);

-- ================================================================================================
-- Activity names and the activity catalogue
-- ================================================================================================

-- Everyday activities. A copy takes the new user's names in place of the empty ones here.
INSERT INTO Activity_Utility (Activity_TraineeId, Activity_FName, Activity_LName, Activity_Name) VALUES
    (0, '', '', 'Walking for pleasure'),
    (0, '', '', 'Walking, 3.5 mph, brisk'),
    (0, '', '', 'Walking the dog'),
    (0, '', '', 'Hiking, cross country'),
    (0, '', '', 'Jogging, general'),
    (0, '', '', 'Running, 6 mph'),
    (0, '', '', 'Cycling, under 10 mph, leisure'),
    (0, '', '', 'Cycling, 12-13.9 mph, moderate'),
    (0, '', '', 'Stationary bike, general'),
    (0, '', '', 'Elliptical trainer, moderate'),
    (0, '', '', 'Rowing machine, moderate'),
    (0, '', '', 'Swimming laps, freestyle, slow'),
    (0, '', '', 'Water aerobics'),
    (0, '', '', 'Aerobics, low impact'),
    (0, '', '', 'Yoga, Hatha'),
    (0, '', '', 'Pilates, general'),
    (0, '', '', 'Weight training, 8-15 reps'),
    (0, '', '', 'Circuit training, moderate'),
    (0, '', '', 'Rope jumping, slow pace'),
    (0, '', '', 'Basketball, general'),
    (0, '', '', 'Soccer, casual'),
    (0, '', '', 'Tennis, general'),
    (0, '', '', 'Volleyball, general'),
    (0, '', '', 'Golf, general'),
    (0, '', '', 'Bowling'),
    (0, '', '', 'Ice skating, general'),
    (0, '', '', 'Cross country skiing, slow'),
    (0, '', '', 'Sledding, tobogganing'),
    (0, '', '', 'Gardening, general'),
    (0, '', '', 'Mowing lawn, power mower'),
    (0, '', '', 'Raking leaves'),
    (0, '', '', 'Shoveling snow, moderate'),
    (0, '', '', 'Cleaning house, general'),
    (0, '', '', 'Vacuuming'),
    (0, '', '', 'Playing with kids, moderate');

-- Activity groups and activities with their energy values in METs (multiples of the resting
-- rate), after the 2011 Compendium of Physical Activities. Every group holds activities, so
-- no group needs a row of its own. The METs show in a box of four characters.

-- Bicycling.
INSERT INTO Activity_Values (Activity_TraineeNum, Activity_Group, Activity_Exercise, Activity_Met) VALUES
    (0, 'Bicycling', 'Cycling, general', 7.5),
    (0, 'Bicycling', 'Cycling, leisure, 5.5 mph', 3.5),
    (0, 'Bicycling', 'Cycling, leisure, 9.4 mph', 5.8),
    (0, 'Bicycling', 'Cycling, under 10 mph, leisure', 4),
    (0, 'Bicycling', 'Cycling, 10-11.9 mph, light', 6.8),
    (0, 'Bicycling', 'Cycling, 12-13.9 mph, moderate', 8),
    (0, 'Bicycling', 'Cycling, 14-15.9 mph, vigorous', 10),
    (0, 'Bicycling', 'Cycling, 16-19 mph, very fast', 12),
    (0, 'Bicycling', 'Mountain biking, general', 8.5),
    (0, 'Bicycling', 'BMX bicycling', 8.5);

-- Conditioning Exercise.
INSERT INTO Activity_Values (Activity_TraineeNum, Activity_Group, Activity_Exercise, Activity_Met) VALUES
    (0, 'Conditioning Exercise', 'Stationary bike, general', 7),
    (0, 'Conditioning Exercise', 'Stationary bike, 30-50 watts', 3.5),
    (0, 'Conditioning Exercise', 'Stationary bike, 51-89 watts', 4.8),
    (0, 'Conditioning Exercise', 'Stationary bike, 90-100 watts', 6.8),
    (0, 'Conditioning Exercise', 'Stationary bike, 101-160 watts', 8.8),
    (0, 'Conditioning Exercise', 'Stationary bike, 161-200 watts', 11),
    (0, 'Conditioning Exercise', 'Spin bike class', 8.5),
    (0, 'Conditioning Exercise', 'Calisthenics, light', 2.8),
    (0, 'Conditioning Exercise', 'Calisthenics, moderate', 3.8),
    (0, 'Conditioning Exercise', 'Calisthenics, vigorous', 8),
    (0, 'Conditioning Exercise', 'Circuit training, moderate', 4.3),
    (0, 'Conditioning Exercise', 'Circuit training, vigorous', 8),
    (0, 'Conditioning Exercise', 'Elliptical trainer, moderate', 5),
    (0, 'Conditioning Exercise', 'Weight training, 8-15 reps', 3.5),
    (0, 'Conditioning Exercise', 'Weight training, squats', 5),
    (0, 'Conditioning Exercise', 'Weight training, vigorous', 6),
    (0, 'Conditioning Exercise', 'Health club exercise, general', 5.5),
    (0, 'Conditioning Exercise', 'Conditioning class', 7.8),
    (0, 'Conditioning Exercise', 'Home exercise, general', 3.8),
    (0, 'Conditioning Exercise', 'Stair treadmill', 9),
    (0, 'Conditioning Exercise', 'Rowing machine, moderate', 4.8),
    (0, 'Conditioning Exercise', 'Rowing machine, vigorous', 6),
    (0, 'Conditioning Exercise', 'Rowing machine, 100 watts', 7),
    (0, 'Conditioning Exercise', 'Rowing machine, 150 watts', 8.5),
    (0, 'Conditioning Exercise', 'Ski machine, general', 6.8),
    (0, 'Conditioning Exercise', 'Arm ergometer', 2.8),
    (0, 'Conditioning Exercise', 'Exercise ball workout', 2.8),
    (0, 'Conditioning Exercise', 'Exercise video, light', 2.3),
    (0, 'Conditioning Exercise', 'Exercise video, moderate', 4),
    (0, 'Conditioning Exercise', 'Exercise video, vigorous', 6),
    (0, 'Conditioning Exercise', 'Stretching, mild', 2.3),
    (0, 'Conditioning Exercise', 'Pilates, general', 3),
    (0, 'Conditioning Exercise', 'Yoga, Hatha', 2.5),
    (0, 'Conditioning Exercise', 'Yoga, Power', 4),
    (0, 'Conditioning Exercise', 'Yoga, Sun Salutation', 3.3);

-- Dancing.
INSERT INTO Activity_Values (Activity_TraineeNum, Activity_Group, Activity_Exercise, Activity_Met) VALUES
    (0, 'Dancing', 'Ballet, modern or jazz', 5),
    (0, 'Dancing', 'Tap dancing', 4.8),
    (0, 'Dancing', 'Aerobic dance, general', 7.3),
    (0, 'Dancing', 'Aerobics, low impact', 5),
    (0, 'Dancing', 'Aerobics, high impact', 7.3),
    (0, 'Dancing', 'Step aerobics, 4 inch step', 5.5),
    (0, 'Dancing', 'Step aerobics, 6-8 inch step', 7.5),
    (0, 'Dancing', 'Step aerobics, 10-12 inch step', 9.5),
    (0, 'Dancing', 'Ballroom dancing, slow', 3),
    (0, 'Dancing', 'Ballroom dancing, fast', 5.5),
    (0, 'Dancing', 'Folk, line or disco dancing', 7.8),
    (0, 'Dancing', 'Salsa, swing or cultural dance', 4.5);

-- Home Activities.
INSERT INTO Activity_Values (Activity_TraineeNum, Activity_Group, Activity_Exercise, Activity_Met) VALUES
    (0, 'Home Activities', 'Cleaning house, general', 3.3),
    (0, 'Home Activities', 'Sweeping floors', 3.3),
    (0, 'Home Activities', 'Vacuuming', 3.3),
    (0, 'Home Activities', 'Mopping floors', 3.5),
    (0, 'Home Activities', 'Scrubbing floors, moderate', 3.5),
    (0, 'Home Activities', 'Washing windows', 3.2),
    (0, 'Home Activities', 'Dusting or polishing', 2.3),
    (0, 'Home Activities', 'Making the bed', 3.3),
    (0, 'Home Activities', 'Laundry, folding clothes', 2),
    (0, 'Home Activities', 'Ironing', 1.8),
    (0, 'Home Activities', 'Cooking, food preparation', 2),
    (0, 'Home Activities', 'Washing dishes', 1.8),
    (0, 'Home Activities', 'Grocery shopping with a cart', 2.3),
    (0, 'Home Activities', 'Carrying groceries upstairs', 7.5),
    (0, 'Home Activities', 'Moving furniture or boxes', 5.8),
    (0, 'Home Activities', 'Child care, standing', 3),
    (0, 'Home Activities', 'Playing with kids, moderate', 3.5),
    (0, 'Home Activities', 'Playing with kids, vigorous', 5.8),
    (0, 'Home Activities', 'Playing with pets, moderate', 4);

-- Home Repair.
INSERT INTO Activity_Values (Activity_TraineeNum, Activity_Group, Activity_Exercise, Activity_Met) VALUES
    (0, 'Home Repair', 'Carpentry, general', 3),
    (0, 'Home Repair', 'Automobile repair', 3.3),
    (0, 'Home Repair', 'Painting, outside home', 5),
    (0, 'Home Repair', 'Painting inside, wallpapering', 3.3),
    (0, 'Home Repair', 'Cleaning gutters', 5),
    (0, 'Home Repair', 'Roofing', 6),
    (0, 'Home Repair', 'Plumbing, general', 3),
    (0, 'Home Repair', 'Washing and waxing a car', 2);

-- Lawn and Garden.
INSERT INTO Activity_Values (Activity_TraineeNum, Activity_Group, Activity_Exercise, Activity_Met) VALUES
    (0, 'Lawn and Garden', 'Gardening, general', 3.8),
    (0, 'Lawn and Garden', 'Mowing lawn, general', 5.5),
    (0, 'Lawn and Garden', 'Mowing lawn, hand mower', 6),
    (0, 'Lawn and Garden', 'Mowing lawn, power mower', 5),
    (0, 'Lawn and Garden', 'Mowing lawn, riding mower', 2.5),
    (0, 'Lawn and Garden', 'Raking leaves', 3.8),
    (0, 'Lawn and Garden', 'Weeding, light to moderate', 3.5),
    (0, 'Lawn and Garden', 'Digging garden, vigorous', 7.8),
    (0, 'Lawn and Garden', 'Planting trees', 4.5),
    (0, 'Lawn and Garden', 'Trimming shrubs, manual', 4),
    (0, 'Lawn and Garden', 'Pushing a wheelbarrow', 5.5),
    (0, 'Lawn and Garden', 'Picking fruit or vegetables', 3.5),
    (0, 'Lawn and Garden', 'Watering lawn or garden', 1.5),
    (0, 'Lawn and Garden', 'Yard work, moderate', 4),
    (0, 'Lawn and Garden', 'Chopping wood, moderate', 4.5),
    (0, 'Lawn and Garden', 'Stacking wood', 5.5),
    (0, 'Lawn and Garden', 'Shoveling snow, moderate', 5.3),
    (0, 'Lawn and Garden', 'Shoveling snow, vigorous', 7.5),
    (0, 'Lawn and Garden', 'Snow blower, walking', 2.5);

-- Running.
INSERT INTO Activity_Values (Activity_TraineeNum, Activity_Group, Activity_Exercise, Activity_Met) VALUES
    (0, 'Running', 'Jog and walk combination', 6),
    (0, 'Running', 'Jogging, general', 7),
    (0, 'Running', 'Jogging in place', 8),
    (0, 'Running', 'Running, 4 mph', 6),
    (0, 'Running', 'Running, 5 mph', 8.3),
    (0, 'Running', 'Running, 5.2 mph', 9),
    (0, 'Running', 'Running, 6 mph', 9.8),
    (0, 'Running', 'Running, 6.7 mph', 10.5),
    (0, 'Running', 'Running, 7 mph', 11),
    (0, 'Running', 'Running, 7.5 mph', 11.5),
    (0, 'Running', 'Running, 8 mph', 11.8),
    (0, 'Running', 'Running, 8.6 mph', 12.3),
    (0, 'Running', 'Running, 9 mph', 12.8),
    (0, 'Running', 'Running, 10 mph', 14.5),
    (0, 'Running', 'Running, cross country', 9),
    (0, 'Running', 'Running, pushing a stroller', 8),
    (0, 'Running', 'Running up stairs', 15),
    (0, 'Running', 'Running, marathon', 13.3);

-- Sports.
INSERT INTO Activity_Values (Activity_TraineeNum, Activity_Group, Activity_Exercise, Activity_Met) VALUES
    (0, 'Sports', 'Archery', 4.3),
    (0, 'Sports', 'Badminton, social', 5.5),
    (0, 'Sports', 'Badminton, competitive', 7),
    (0, 'Sports', 'Basketball, general', 6.5),
    (0, 'Sports', 'Basketball, game', 8),
    (0, 'Sports', 'Basketball, shooting baskets', 4.5),
    (0, 'Sports', 'Billiards', 2.5),
    (0, 'Sports', 'Bowling', 3),
    (0, 'Sports', 'Boxing, punching bag', 5.5),
    (0, 'Sports', 'Croquet', 3.3),
    (0, 'Sports', 'Football, touch or flag', 8),
    (0, 'Sports', 'Playing catch', 2.5),
    (0, 'Sports', 'Frisbee, general', 3),
    (0, 'Sports', 'Frisbee, ultimate', 8),
    (0, 'Sports', 'Golf, general', 4.8),
    (0, 'Sports', 'Golf, walking, carrying clubs', 4.3),
    (0, 'Sports', 'Golf, walking, pulling clubs', 5.3),
    (0, 'Sports', 'Golf, using a power cart', 3.5),
    (0, 'Sports', 'Miniature golf', 3),
    (0, 'Sports', 'Gymnastics, general', 3.8),
    (0, 'Sports', 'Hockey, field', 7.8),
    (0, 'Sports', 'Hockey, ice, general', 8),
    (0, 'Sports', 'Horseback riding, general', 5.5),
    (0, 'Sports', 'Horseshoe pitching', 3),
    (0, 'Sports', 'Juggling', 4),
    (0, 'Sports', 'Kickball', 7),
    (0, 'Sports', 'Lawn bowling, bocce', 3.3),
    (0, 'Sports', 'Martial arts, slower pace', 5.3),
    (0, 'Sports', 'Martial arts, moderate pace', 10.3),
    (0, 'Sports', 'Playground games', 5.8),
    (0, 'Sports', 'Racquetball, general', 7),
    (0, 'Sports', 'Rock climbing, low difficulty', 5.8),
    (0, 'Sports', 'Rope jumping, slow pace', 8.8),
    (0, 'Sports', 'Rope jumping, moderate pace', 11.8),
    (0, 'Sports', 'Rope jumping, fast pace', 12.3),
    (0, 'Sports', 'Roller skating', 7),
    (0, 'Sports', 'Inline skating, recreational', 7.5),
    (0, 'Sports', 'Skateboarding', 5),
    (0, 'Sports', 'Soccer, casual', 7),
    (0, 'Sports', 'Soccer, competitive', 10),
    (0, 'Sports', 'Softball or baseball', 5),
    (0, 'Sports', 'Squash, general', 7.3),
    (0, 'Sports', 'Table tennis', 4),
    (0, 'Sports', 'Tai chi, qi gong', 3),
    (0, 'Sports', 'Tennis, general', 7.3),
    (0, 'Sports', 'Tennis, doubles', 6),
    (0, 'Sports', 'Tennis, singles', 8),
    (0, 'Sports', 'Trampoline, recreational', 3.5),
    (0, 'Sports', 'Volleyball, general', 4),
    (0, 'Sports', 'Volleyball, competitive', 6),
    (0, 'Sports', 'Volleyball, beach', 8);

-- Walking.
INSERT INTO Activity_Values (Activity_TraineeNum, Activity_Group, Activity_Exercise, Activity_Met) VALUES
    (0, 'Walking', 'Walking, very slow, strolling', 2),
    (0, 'Walking', 'Walking, 2.0 mph, slow', 2.8),
    (0, 'Walking', 'Walking, 2.5 mph', 3),
    (0, 'Walking', 'Walking, 2.8-3.2 mph, moderate', 3.5),
    (0, 'Walking', 'Walking, 3.5 mph, brisk', 4.3),
    (0, 'Walking', 'Walking, 4.0 mph, very brisk', 5),
    (0, 'Walking', 'Walking, 4.5 mph', 7),
    (0, 'Walking', 'Walking uphill, 1-5% grade', 5.3),
    (0, 'Walking', 'Walking uphill, 6-15% grade', 8),
    (0, 'Walking', 'Walking for pleasure', 3.5),
    (0, 'Walking', 'Walking the dog', 3),
    (0, 'Walking', 'Walking with a stroller', 4),
    (0, 'Walking', 'Nordic walking, moderate', 4.8),
    (0, 'Walking', 'Race walking', 6.5),
    (0, 'Walking', 'Hiking, cross country', 6),
    (0, 'Walking', 'Backpacking', 7),
    (0, 'Walking', 'Climbing hills, no load', 6.3),
    (0, 'Walking', 'Stair climbing, slow', 4),
    (0, 'Walking', 'Stair climbing, fast', 8.8),
    (0, 'Walking', 'Descending stairs', 3.5),
    (0, 'Walking', 'Bird watching, slow walk', 2.5);

-- Water Activities.
INSERT INTO Activity_Values (Activity_TraineeNum, Activity_Group, Activity_Exercise, Activity_Met) VALUES
    (0, 'Water Activities', 'Swimming laps, freestyle, slow', 5.8),
    (0, 'Water Activities', 'Swimming laps, freestyle, fast', 9.8),
    (0, 'Water Activities', 'Backstroke, recreational', 4.8),
    (0, 'Water Activities', 'Breaststroke, recreational', 5.3),
    (0, 'Water Activities', 'Butterfly stroke', 13.8),
    (0, 'Water Activities', 'Swimming, leisurely', 6),
    (0, 'Water Activities', 'Swimming, lake, ocean, river', 6),
    (0, 'Water Activities', 'Treading water, moderate', 3.5),
    (0, 'Water Activities', 'Water aerobics', 5.5),
    (0, 'Water Activities', 'Water jogging', 9.8),
    (0, 'Water Activities', 'Water walking, moderate', 4.5),
    (0, 'Water Activities', 'Water polo', 10),
    (0, 'Water Activities', 'Water volleyball', 3),
    (0, 'Water Activities', 'Canoeing, for pleasure', 3.5),
    (0, 'Water Activities', 'Canoeing, moderate effort', 5.8),
    (0, 'Water Activities', 'Kayaking, moderate effort', 5),
    (0, 'Water Activities', 'Paddle boat', 4),
    (0, 'Water Activities', 'Stand up paddle boarding', 6),
    (0, 'Water Activities', 'Sailing, general', 3),
    (0, 'Water Activities', 'Water skiing, wakeboarding', 6),
    (0, 'Water Activities', 'Snorkeling', 5),
    (0, 'Water Activities', 'Scuba diving, general', 7),
    (0, 'Water Activities', 'Surfing, general', 3),
    (0, 'Water Activities', 'Whitewater rafting, kayaking', 5);

-- Winter Activities.
INSERT INTO Activity_Values (Activity_TraineeNum, Activity_Group, Activity_Exercise, Activity_Met) VALUES
    (0, 'Winter Activities', 'Ice skating, general', 7),
    (0, 'Winter Activities', 'Ice skating, 9 mph or less', 5.5),
    (0, 'Winter Activities', 'Skiing, general', 7),
    (0, 'Winter Activities', 'Cross country skiing, slow', 6.8),
    (0, 'Winter Activities', 'Cross country skiing, moderate', 9),
    (0, 'Winter Activities', 'Cross country skiing, brisk', 12.5),
    (0, 'Winter Activities', 'Downhill skiing, light', 4.3),
    (0, 'Winter Activities', 'Downhill skiing, moderate', 5.3),
    (0, 'Winter Activities', 'Snowboarding, moderate', 5.3),
    (0, 'Winter Activities', 'Sledding, tobogganing', 7),
    (0, 'Winter Activities', 'Snowshoeing, moderate', 5.3),
    (0, 'Winter Activities', 'Snowshoeing, vigorous', 10);

-- Music Playing.
INSERT INTO Activity_Values (Activity_TraineeNum, Activity_Group, Activity_Exercise, Activity_Met) VALUES
    (0, 'Music Playing', 'Piano', 2.3),
    (0, 'Music Playing', 'Guitar, sitting', 2),
    (0, 'Music Playing', 'Violin', 2.5),
    (0, 'Music Playing', 'Drums', 3.8),
    (0, 'Music Playing', 'Marching band, playing', 5.5);

-- Resting.
INSERT INTO Activity_Values (Activity_TraineeNum, Activity_Group, Activity_Exercise, Activity_Met) VALUES
    (0, 'Resting', 'Sleeping', 0.95),
    (0, 'Resting', 'Lying quietly, watching TV', 1),
    (0, 'Resting', 'Sitting quietly, watching TV', 1.3);

-- ================================================================================================
-- Display profiles of the history
-- ================================================================================================

-- Option_Order 0 lists the history section by section, 1 merges it by date and time.
INSERT INTO Display_Options (Option_TrainerId, Option_TraineeId, Option_Profile, Option_Order, Option_BodyFat, Option_Body_Measure, Option_BodyWeight, Option_Relative_Weight, Option_Target_Weight, Option_HeartRR, Option_PercentMaxHR, Option_Tasks, Option_Schedule, Option_FName, Option_LName, Option_First_Use) VALUES
    (0, 0, 'All History', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, '', '', 0),
    (0, 0, 'Fitness Tests', 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, '', '', 0),
    (0, 0, 'Body Composition', 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, '', '', 0),
    (0, 0, 'Weight Progress', 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, '', '', 0),
    (0, 0, 'Heart Rate Tests', 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, '', '', 0),
    (0, 0, 'Scheduled Tasks', 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, '', '', 0),
    (0, 0, 'Workout Schedule', 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, '', '', 0);

-- ================================================================================================
-- Starter designs and their notes
-- ================================================================================================

-- Weights, in exercise order. Weight in pounds (0 for body weight), rest in seconds,
-- percent of maximum 0 where it does not apply.
INSERT INTO Strength_Workouts (WorkOut_ID, WorkOut_Type, WorkOut_Program, WorkOut_Name, WorkOut_Exersise, WorkOut_Sets, WorkOut_Reps, WorkOut_Weight, WorkOut_Tempo, WorkOut_Rest, WorkOut_Max, WorkOut_TrainerNum) VALUES
    (1, 'Base Program', 'Family Starter', 'Full Body A', 'Goblet Squat', 2, 12, 20, '2-0-2', 60, 60, 0),
    (1, 'Base Program', 'Family Starter', 'Full Body A', 'Machine Chest Press', 2, 12, 40, '2-0-2', 60, 60, 0),
    (1, 'Base Program', 'Family Starter', 'Full Body A', 'Lat Pulldown', 2, 12, 50, '2-0-2', 60, 60, 0),
    (1, 'Base Program', 'Family Starter', 'Full Body A', 'Seated Dumbbell Press', 2, 12, 10, '2-0-2', 60, 60, 0),
    (1, 'Base Program', 'Family Starter', 'Full Body A', 'Lying Leg Curl', 2, 12, 30, '2-0-2', 60, 60, 0),
    (1, 'Base Program', 'Family Starter', 'Full Body A', 'Dumbbell Curl', 2, 12, 10, '2-0-2', 45, 60, 0),
    (1, 'Base Program', 'Family Starter', 'Full Body A', 'Triceps Pushdown', 2, 12, 20, '2-0-2', 45, 60, 0),
    (1, 'Base Program', 'Family Starter', 'Full Body A', 'Dead Bug', 2, 10, 0, '2-1-2', 30, 0, 0),
    (2, 'Base Program', 'Family Starter', 'Full Body B', 'Leg Press', 2, 12, 90, '2-0-2', 60, 60, 0),
    (2, 'Base Program', 'Family Starter', 'Full Body B', 'Dumbbell Bench Press', 2, 12, 15, '2-0-2', 60, 60, 0),
    (2, 'Base Program', 'Family Starter', 'Full Body B', 'Seated Cable Row', 2, 12, 40, '2-0-2', 60, 60, 0),
    (2, 'Base Program', 'Family Starter', 'Full Body B', 'Dumbbell Lateral Raise', 2, 12, 5, '2-0-2', 45, 60, 0),
    (2, 'Base Program', 'Family Starter', 'Full Body B', 'Glute Bridge', 2, 12, 0, '2-1-2', 45, 0, 0),
    (2, 'Base Program', 'Family Starter', 'Full Body B', 'Standing Calf Raise', 2, 15, 0, '2-1-2', 45, 0, 0),
    (2, 'Base Program', 'Family Starter', 'Full Body B', 'Bird Dog', 2, 10, 0, '2-2-2', 30, 0, 0);

-- Cardio, in exercise order. Minutes and percent. The heart rate is left at 0: it depends on
-- the person and comes from the heart-rate calculator.
INSERT INTO Cardio_WorkOuts (Cardio_ID, Cardio_Type, Cardio_Program, Cardio_Name, Cardio_Exersise, Cardio_Duration, Cardio_Intensity, Cardio_Hr, Cardio_Options, Cardio_Rest, Cardio_TrainerNum) VALUES
    (1, 'Continuous Training', 'Family Starter', 'Walk Jog Starter', 'Walking', 5, 50, 0, 'Warm up pace', 0, 0),
    (1, 'Continuous Training', 'Family Starter', 'Walk Jog Starter', 'Brisk Walking', 10, 60, 0, 'Brisk pace', 0, 0),
    (1, 'Continuous Training', 'Family Starter', 'Walk Jog Starter', 'Jogging', 2, 70, 0, 'Easy jog', 0, 0),
    (1, 'Continuous Training', 'Family Starter', 'Walk Jog Starter', 'Brisk Walking', 3, 60, 0, 'Brisk pace', 0, 0),
    (1, 'Continuous Training', 'Family Starter', 'Walk Jog Starter', 'Jogging', 2, 70, 0, 'Easy jog', 0, 0),
    (1, 'Continuous Training', 'Family Starter', 'Walk Jog Starter', 'Brisk Walking', 3, 60, 0, 'Brisk pace', 0, 0),
    (1, 'Continuous Training', 'Family Starter', 'Walk Jog Starter', 'Walking', 5, 50, 0, 'Cool down pace', 0, 0),
    (2, 'Interval Training', 'Family Starter', 'Bike Intervals', 'Stationary Bike', 5, 50, 0, 'Resistance low', 0, 0),
    (2, 'Interval Training', 'Family Starter', 'Bike Intervals', 'Stationary Bike', 1, 80, 0, 'Resistance high', 2, 0),
    (2, 'Interval Training', 'Family Starter', 'Bike Intervals', 'Stationary Bike', 1, 80, 0, 'Resistance high', 2, 0),
    (2, 'Interval Training', 'Family Starter', 'Bike Intervals', 'Stationary Bike', 1, 80, 0, 'Resistance high', 2, 0),
    (2, 'Interval Training', 'Family Starter', 'Bike Intervals', 'Stationary Bike', 1, 80, 0, 'Resistance high', 2, 0),
    (2, 'Interval Training', 'Family Starter', 'Bike Intervals', 'Stationary Bike', 1, 80, 0, 'Resistance high', 2, 0),
    (2, 'Interval Training', 'Family Starter', 'Bike Intervals', 'Stationary Bike', 5, 50, 0, 'Resistance low', 0, 0);

-- Stretching, in exercise order. Warm-up in minutes, hold and rest in seconds.
INSERT INTO Stretching_Workouts (Stretching_ID, Stretching_Type, Stretching_Program, Stretching_Name, Stretching_Exersise, Stretching_WarmUp, Stretching_Hold, Stretching_Rest, Stretching_Part, Stretching_TrainerNum) VALUES
    (1, 'Static Training', 'Family Starter', 'Full Body Stretch', 'Neck Side Bend Stretch', 5, 20, 10, 'Neck', 0),
    (1, 'Static Training', 'Family Starter', 'Full Body Stretch', 'Cross Body Shoulder Stretch', 0, 30, 10, 'Shoulders', 0),
    (1, 'Static Training', 'Family Starter', 'Full Body Stretch', 'Doorway Chest Stretch', 0, 30, 10, 'Chest', 0),
    (1, 'Static Training', 'Family Starter', 'Full Body Stretch', 'Overhead Triceps Stretch', 0, 30, 10, 'Arms', 0),
    (1, 'Static Training', 'Family Starter', 'Full Body Stretch', 'Cat Cow Stretch', 0, 30, 10, 'Upper Back', 0),
    (1, 'Static Training', 'Family Starter', 'Full Body Stretch', 'Knee to Chest Stretch', 0, 30, 10, 'Lower Back', 0),
    (1, 'Static Training', 'Family Starter', 'Full Body Stretch', 'Figure Four Stretch', 0, 30, 10, 'Glutes', 0),
    (1, 'Static Training', 'Family Starter', 'Full Body Stretch', 'Seated Hamstring Stretch', 0, 30, 10, 'Hamstrings', 0),
    (1, 'Static Training', 'Family Starter', 'Full Body Stretch', 'Standing Quad Stretch', 0, 30, 10, 'Quadriceps', 0),
    (1, 'Static Training', 'Family Starter', 'Full Body Stretch', 'Butterfly Stretch', 0, 30, 10, 'Groin', 0),
    (1, 'Static Training', 'Family Starter', 'Full Body Stretch', 'Wall Calf Stretch', 0, 30, 10, 'Calves', 0),
    (2, 'Static Training', 'Family Starter', 'Cool Down Stretch', 'Wall Calf Stretch', 0, 30, 10, 'Calves', 0),
    (2, 'Static Training', 'Family Starter', 'Cool Down Stretch', 'Standing Quad Stretch', 0, 30, 10, 'Quadriceps', 0),
    (2, 'Static Training', 'Family Starter', 'Cool Down Stretch', 'Standing Hamstring Stretch', 0, 30, 10, 'Hamstrings', 0),
    (2, 'Static Training', 'Family Starter', 'Cool Down Stretch', 'Kneeling Hip Flexor Stretch', 0, 30, 10, 'Hip Flexors', 0),
    (2, 'Static Training', 'Family Starter', 'Cool Down Stretch', 'Supine Spinal Twist', 0, 30, 10, 'Lower Back', 0),
    (2, 'Static Training', 'Family Starter', 'Cool Down Stretch', 'Child Pose', 0, 30, 10, 'Lower Back', 0);

-- One note per starter design, found by type, program and workout name.
INSERT INTO Workout_Notes (Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, Notes_Text) VALUES
    (0, 'Full Body A', 'Base Program', 'Family Starter', 'A beginner routine for the whole body. Train two or three days a week on days that are not back to back, alternating with Full Body B. Warm up for 5 to 10 minutes first. Start with a weight you can lift 15 times with good form and stop each set with two or three reps left in reserve. When all sets of 12 feel easy, add the smallest step of weight.'),
    (0, 'Full Body B', 'Base Program', 'Family Starter', 'The second half of the beginner routine. Alternate it with Full Body A on two or three days a week with a rest day in between. Move slowly and under control, breathe out as you lift and never hold your breath. Glute bridges, calf raises and bird dogs use your own body weight. Stop at once if you feel sharp pain.'),
    (0, 'Walk Jog Starter', 'Continuous Training', 'Family Starter', 'Thirty minutes of walking with two short jogs. Walk, then jog at an easy pace at which you can still talk. If a jog feels too hard, walk briskly instead. Each week you may add a minute to each jog. Finish with the Cool Down Stretch.'),
    (0, 'Bike Intervals', 'Interval Training', 'Family Starter', 'Warm up for 5 minutes, then ride five hard efforts of 1 minute, each followed by 2 minutes of easy pedalling, and cool down for 5 minutes. Hard means breathing hard but still in control. Do this at most twice a week and only after a few weeks of steady riding.'),
    (0, 'Full Body Stretch', 'Static Training', 'Family Starter', 'Start with 5 minutes of easy movement such as walking or marching in place. Hold each stretch still, without bouncing, until you feel a gentle pull but no pain. Breathe slowly. Stretch both sides.'),
    (0, 'Cool Down Stretch', 'Static Training', 'Family Starter', 'Use after a walk, a ride or a weights workout while the muscles are warm. Hold each stretch for about 30 seconds on each side, breathe slowly and never force a stretch.');

-- ================================================================================================
-- Exercise groups and exercises
-- ================================================================================================

-- Weights groups: the major muscle groups.
INSERT INTO DefaultWeight_Groups (Exercise_TrainerNum, Exercise_Group) VALUES
    (0, 'Chest'),
    (0, 'Back'),
    (0, 'Shoulders'),
    (0, 'Biceps'),
    (0, 'Triceps'),
    (0, 'Forearms'),
    (0, 'Legs'),
    (0, 'Glutes'),
    (0, 'Calves'),
    (0, 'Abdominals'),
    (0, 'Lower Back');

-- Cardio groups: where or how the exercise is done.
INSERT INTO DefaultCardio_Group (Cardio_TrainerNum, Cardio_Group) VALUES
    (0, 'Machines'),
    (0, 'Outdoor'),
    (0, 'Classes'),
    (0, 'Swimming'),
    (0, 'At Home');

-- Stretching groups: the body areas.
INSERT INTO DefaultStretching_Group (Stretching_TrainerNum, Stretching_Group) VALUES
    (0, 'Neck'),
    (0, 'Shoulders'),
    (0, 'Chest'),
    (0, 'Arms and Wrists'),
    (0, 'Upper Back'),
    (0, 'Lower Back'),
    (0, 'Abdominals and Sides'),
    (0, 'Hips and Glutes'),
    (0, 'Hamstrings'),
    (0, 'Quadriceps'),
    (0, 'Groin'),
    (0, 'Calves and Ankles'),
    (0, 'Full Body');

-- The groups each starter design loads: the groups of its exercises.
INSERT INTO Default_SavedGroups (LoadGroups_TrainerNum, LoadGroups_Program, LoadGroups_Type, LoadGroups_WorkOut, LoadGroups_Groups) VALUES
    (0, 'Family Starter', 'Base Program', 'Full Body A', 'Legs'),
    (0, 'Family Starter', 'Base Program', 'Full Body A', 'Chest'),
    (0, 'Family Starter', 'Base Program', 'Full Body A', 'Back'),
    (0, 'Family Starter', 'Base Program', 'Full Body A', 'Shoulders'),
    (0, 'Family Starter', 'Base Program', 'Full Body A', 'Biceps'),
    (0, 'Family Starter', 'Base Program', 'Full Body A', 'Triceps'),
    (0, 'Family Starter', 'Base Program', 'Full Body A', 'Abdominals'),
    (0, 'Family Starter', 'Base Program', 'Full Body B', 'Legs'),
    (0, 'Family Starter', 'Base Program', 'Full Body B', 'Chest'),
    (0, 'Family Starter', 'Base Program', 'Full Body B', 'Back'),
    (0, 'Family Starter', 'Base Program', 'Full Body B', 'Shoulders'),
    (0, 'Family Starter', 'Base Program', 'Full Body B', 'Glutes'),
    (0, 'Family Starter', 'Base Program', 'Full Body B', 'Calves'),
    (0, 'Family Starter', 'Base Program', 'Full Body B', 'Lower Back'),
    (0, 'Family Starter', 'Continuous Training', 'Walk Jog Starter', 'Outdoor'),
    (0, 'Family Starter', 'Interval Training', 'Bike Intervals', 'Machines'),
    (0, 'Family Starter', 'Static Training', 'Full Body Stretch', 'Neck'),
    (0, 'Family Starter', 'Static Training', 'Full Body Stretch', 'Shoulders'),
    (0, 'Family Starter', 'Static Training', 'Full Body Stretch', 'Chest'),
    (0, 'Family Starter', 'Static Training', 'Full Body Stretch', 'Arms and Wrists'),
    (0, 'Family Starter', 'Static Training', 'Full Body Stretch', 'Upper Back'),
    (0, 'Family Starter', 'Static Training', 'Full Body Stretch', 'Lower Back'),
    (0, 'Family Starter', 'Static Training', 'Full Body Stretch', 'Hips and Glutes'),
    (0, 'Family Starter', 'Static Training', 'Full Body Stretch', 'Hamstrings'),
    (0, 'Family Starter', 'Static Training', 'Full Body Stretch', 'Quadriceps'),
    (0, 'Family Starter', 'Static Training', 'Full Body Stretch', 'Groin'),
    (0, 'Family Starter', 'Static Training', 'Full Body Stretch', 'Calves and Ankles'),
    (0, 'Family Starter', 'Static Training', 'Cool Down Stretch', 'Calves and Ankles'),
    (0, 'Family Starter', 'Static Training', 'Cool Down Stretch', 'Quadriceps'),
    (0, 'Family Starter', 'Static Training', 'Cool Down Stretch', 'Hamstrings'),
    (0, 'Family Starter', 'Static Training', 'Cool Down Stretch', 'Hips and Glutes'),
    (0, 'Family Starter', 'Static Training', 'Cool Down Stretch', 'Lower Back');

-- Weights: Chest.
INSERT INTO Default_Exersises (Exercise_TrainerNum, Exercise, Exercise_Group) VALUES
    (0, 'Barbell Bench Press', 'Chest'),
    (0, 'Incline Barbell Bench Press', 'Chest'),
    (0, 'Decline Barbell Bench Press', 'Chest'),
    (0, 'Dumbbell Bench Press', 'Chest'),
    (0, 'Incline Dumbbell Press', 'Chest'),
    (0, 'Dumbbell Fly', 'Chest'),
    (0, 'Incline Dumbbell Fly', 'Chest'),
    (0, 'Cable Crossover', 'Chest'),
    (0, 'Machine Chest Press', 'Chest'),
    (0, 'Pec Deck Fly', 'Chest'),
    (0, 'Push Up', 'Chest'),
    (0, 'Knee Push Up', 'Chest'),
    (0, 'Chest Dip', 'Chest');

-- Weights: Back.
INSERT INTO Default_Exersises (Exercise_TrainerNum, Exercise, Exercise_Group) VALUES
    (0, 'Lat Pulldown', 'Back'),
    (0, 'Close Grip Lat Pulldown', 'Back'),
    (0, 'Pull Up', 'Back'),
    (0, 'Chin Up', 'Back'),
    (0, 'Assisted Pull Up', 'Back'),
    (0, 'Seated Cable Row', 'Back'),
    (0, 'Bent Over Barbell Row', 'Back'),
    (0, 'One Arm Dumbbell Row', 'Back'),
    (0, 'T Bar Row', 'Back'),
    (0, 'Machine Row', 'Back'),
    (0, 'Straight Arm Pulldown', 'Back'),
    (0, 'Inverted Row', 'Back'),
    (0, 'Deadlift', 'Back');

-- Weights: Shoulders.
INSERT INTO Default_Exersises (Exercise_TrainerNum, Exercise, Exercise_Group) VALUES
    (0, 'Barbell Overhead Press', 'Shoulders'),
    (0, 'Seated Dumbbell Press', 'Shoulders'),
    (0, 'Arnold Press', 'Shoulders'),
    (0, 'Machine Shoulder Press', 'Shoulders'),
    (0, 'Dumbbell Lateral Raise', 'Shoulders'),
    (0, 'Cable Lateral Raise', 'Shoulders'),
    (0, 'Dumbbell Front Raise', 'Shoulders'),
    (0, 'Bent Over Reverse Fly', 'Shoulders'),
    (0, 'Reverse Pec Deck', 'Shoulders'),
    (0, 'Face Pull', 'Shoulders'),
    (0, 'Upright Row', 'Shoulders'),
    (0, 'Barbell Shrug', 'Shoulders'),
    (0, 'Dumbbell Shrug', 'Shoulders');

-- Weights: Biceps.
INSERT INTO Default_Exersises (Exercise_TrainerNum, Exercise, Exercise_Group) VALUES
    (0, 'Barbell Curl', 'Biceps'),
    (0, 'EZ Bar Curl', 'Biceps'),
    (0, 'Dumbbell Curl', 'Biceps'),
    (0, 'Hammer Curl', 'Biceps'),
    (0, 'Incline Dumbbell Curl', 'Biceps'),
    (0, 'Preacher Curl', 'Biceps'),
    (0, 'Concentration Curl', 'Biceps'),
    (0, 'Cable Curl', 'Biceps');

-- Weights: Triceps.
INSERT INTO Default_Exersises (Exercise_TrainerNum, Exercise, Exercise_Group) VALUES
    (0, 'Triceps Pushdown', 'Triceps'),
    (0, 'Rope Pushdown', 'Triceps'),
    (0, 'Lying Triceps Extension', 'Triceps'),
    (0, 'Overhead Dumbbell Extension', 'Triceps'),
    (0, 'Close Grip Bench Press', 'Triceps'),
    (0, 'Bench Dip', 'Triceps'),
    (0, 'Triceps Kickback', 'Triceps'),
    (0, 'Diamond Push Up', 'Triceps');

-- Weights: Forearms.
INSERT INTO Default_Exersises (Exercise_TrainerNum, Exercise, Exercise_Group) VALUES
    (0, 'Wrist Curl', 'Forearms'),
    (0, 'Reverse Wrist Curl', 'Forearms'),
    (0, 'Reverse Barbell Curl', 'Forearms'),
    (0, 'Farmer Walk', 'Forearms'),
    (0, 'Plate Pinch', 'Forearms');

-- Weights: Legs.
INSERT INTO Default_Exersises (Exercise_TrainerNum, Exercise, Exercise_Group) VALUES
    (0, 'Barbell Back Squat', 'Legs'),
    (0, 'Front Squat', 'Legs'),
    (0, 'Goblet Squat', 'Legs'),
    (0, 'Bodyweight Squat', 'Legs'),
    (0, 'Leg Press', 'Legs'),
    (0, 'Hack Squat', 'Legs'),
    (0, 'Leg Extension', 'Legs'),
    (0, 'Lying Leg Curl', 'Legs'),
    (0, 'Seated Leg Curl', 'Legs'),
    (0, 'Walking Lunge', 'Legs'),
    (0, 'Dumbbell Lunge', 'Legs'),
    (0, 'Reverse Lunge', 'Legs'),
    (0, 'Bulgarian Split Squat', 'Legs'),
    (0, 'Step Up', 'Legs'),
    (0, 'Romanian Deadlift', 'Legs'),
    (0, 'Wall Sit', 'Legs');

-- Weights: Glutes.
INSERT INTO Default_Exersises (Exercise_TrainerNum, Exercise, Exercise_Group) VALUES
    (0, 'Barbell Hip Thrust', 'Glutes'),
    (0, 'Glute Bridge', 'Glutes'),
    (0, 'Single Leg Glute Bridge', 'Glutes'),
    (0, 'Cable Glute Kickback', 'Glutes'),
    (0, 'Hip Abduction Machine', 'Glutes'),
    (0, 'Sumo Deadlift', 'Glutes'),
    (0, 'Kettlebell Swing', 'Glutes');

-- Weights: Calves.
INSERT INTO Default_Exersises (Exercise_TrainerNum, Exercise, Exercise_Group) VALUES
    (0, 'Standing Calf Raise', 'Calves'),
    (0, 'Seated Calf Raise', 'Calves'),
    (0, 'Leg Press Calf Raise', 'Calves'),
    (0, 'Single Leg Calf Raise', 'Calves'),
    (0, 'Donkey Calf Raise', 'Calves');

-- Weights: Abdominals.
INSERT INTO Default_Exersises (Exercise_TrainerNum, Exercise, Exercise_Group) VALUES
    (0, 'Crunch', 'Abdominals'),
    (0, 'Bicycle Crunch', 'Abdominals'),
    (0, 'Reverse Crunch', 'Abdominals'),
    (0, 'Plank', 'Abdominals'),
    (0, 'Side Plank', 'Abdominals'),
    (0, 'Hanging Leg Raise', 'Abdominals'),
    (0, 'Lying Leg Raise', 'Abdominals'),
    (0, 'Cable Crunch', 'Abdominals'),
    (0, 'Russian Twist', 'Abdominals'),
    (0, 'Ab Wheel Rollout', 'Abdominals'),
    (0, 'Dead Bug', 'Abdominals'),
    (0, 'Pallof Press', 'Abdominals');

-- Weights: Lower Back.
INSERT INTO Default_Exersises (Exercise_TrainerNum, Exercise, Exercise_Group) VALUES
    (0, 'Back Extension', 'Lower Back'),
    (0, 'Good Morning', 'Lower Back'),
    (0, 'Superman', 'Lower Back'),
    (0, 'Bird Dog', 'Lower Back');

-- Cardio: Machines.
INSERT INTO Default_Cardio (Cardio_TrainerNum, Cardio_Exercise, Cardio_Group) VALUES
    (0, 'Treadmill Walk', 'Machines'),
    (0, 'Treadmill Incline Walk', 'Machines'),
    (0, 'Treadmill Jog', 'Machines'),
    (0, 'Treadmill Run', 'Machines'),
    (0, 'Stationary Bike', 'Machines'),
    (0, 'Recumbent Bike', 'Machines'),
    (0, 'Elliptical Trainer', 'Machines'),
    (0, 'Rowing Machine', 'Machines'),
    (0, 'Stair Climber', 'Machines'),
    (0, 'Ski Machine', 'Machines'),
    (0, 'Arm Ergometer', 'Machines');

-- Cardio: Outdoor.
INSERT INTO Default_Cardio (Cardio_TrainerNum, Cardio_Exercise, Cardio_Group) VALUES
    (0, 'Walking', 'Outdoor'),
    (0, 'Brisk Walking', 'Outdoor'),
    (0, 'Nordic Walking', 'Outdoor'),
    (0, 'Hiking', 'Outdoor'),
    (0, 'Jogging', 'Outdoor'),
    (0, 'Running', 'Outdoor'),
    (0, 'Cycling', 'Outdoor'),
    (0, 'Mountain Biking', 'Outdoor'),
    (0, 'Inline Skating', 'Outdoor'),
    (0, 'Cross Country Skiing', 'Outdoor'),
    (0, 'Snowshoeing', 'Outdoor');

-- Cardio: Classes.
INSERT INTO Default_Cardio (Cardio_TrainerNum, Cardio_Exercise, Cardio_Group) VALUES
    (0, 'Low Impact Aerobics', 'Classes'),
    (0, 'High Impact Aerobics', 'Classes'),
    (0, 'Step Aerobics', 'Classes'),
    (0, 'Indoor Cycling Class', 'Classes'),
    (0, 'Dance Fitness', 'Classes'),
    (0, 'Cardio Kickboxing', 'Classes'),
    (0, 'Circuit Class', 'Classes');

-- Cardio: Swimming.
INSERT INTO Default_Cardio (Cardio_TrainerNum, Cardio_Exercise, Cardio_Group) VALUES
    (0, 'Freestyle Laps', 'Swimming'),
    (0, 'Backstroke Laps', 'Swimming'),
    (0, 'Breaststroke Laps', 'Swimming'),
    (0, 'Water Aerobics', 'Swimming'),
    (0, 'Water Walking', 'Swimming'),
    (0, 'Water Jogging', 'Swimming'),
    (0, 'Treading Water', 'Swimming');

-- Cardio: At Home.
INSERT INTO Default_Cardio (Cardio_TrainerNum, Cardio_Exercise, Cardio_Group) VALUES
    (0, 'Jumping Rope', 'At Home'),
    (0, 'Jumping Jacks', 'At Home'),
    (0, 'Marching in Place', 'At Home'),
    (0, 'Stair Stepping', 'At Home'),
    (0, 'Mini Trampoline', 'At Home'),
    (0, 'Shadow Boxing', 'At Home'),
    (0, 'Fitness Video', 'At Home');

-- Stretching: Neck.
INSERT INTO Default_Stretch (Stretching_TrainerNum, Stretching_Exercise, Stretching_Group) VALUES
    (0, 'Neck Side Bend Stretch', 'Neck'),
    (0, 'Neck Rotation Stretch', 'Neck'),
    (0, 'Chin Tuck', 'Neck'),
    (0, 'Upper Trapezius Stretch', 'Neck'),
    (0, 'Levator Scapulae Stretch', 'Neck');

-- Stretching: Shoulders.
INSERT INTO Default_Stretch (Stretching_TrainerNum, Stretching_Exercise, Stretching_Group) VALUES
    (0, 'Cross Body Shoulder Stretch', 'Shoulders'),
    (0, 'Sleeper Stretch', 'Shoulders'),
    (0, 'Behind Back Towel Stretch', 'Shoulders'),
    (0, 'Arm Circles', 'Shoulders');

-- Stretching: Chest.
INSERT INTO Default_Stretch (Stretching_TrainerNum, Stretching_Exercise, Stretching_Group) VALUES
    (0, 'Doorway Chest Stretch', 'Chest'),
    (0, 'Corner Chest Stretch', 'Chest'),
    (0, 'Clasped Hands Chest Opener', 'Chest');

-- Stretching: Arms and Wrists.
INSERT INTO Default_Stretch (Stretching_TrainerNum, Stretching_Exercise, Stretching_Group) VALUES
    (0, 'Overhead Triceps Stretch', 'Arms and Wrists'),
    (0, 'Biceps Wall Stretch', 'Arms and Wrists'),
    (0, 'Wrist Flexor Stretch', 'Arms and Wrists'),
    (0, 'Wrist Extensor Stretch', 'Arms and Wrists'),
    (0, 'Prayer Stretch', 'Arms and Wrists');

-- Stretching: Upper Back.
INSERT INTO Default_Stretch (Stretching_TrainerNum, Stretching_Exercise, Stretching_Group) VALUES
    (0, 'Cat Cow Stretch', 'Upper Back'),
    (0, 'Thread the Needle', 'Upper Back'),
    (0, 'Seated Upper Back Stretch', 'Upper Back'),
    (0, 'Thoracic Rotation', 'Upper Back');

-- Stretching: Lower Back.
INSERT INTO Default_Stretch (Stretching_TrainerNum, Stretching_Exercise, Stretching_Group) VALUES
    (0, 'Knee to Chest Stretch', 'Lower Back'),
    (0, 'Double Knee to Chest', 'Lower Back'),
    (0, 'Supine Spinal Twist', 'Lower Back'),
    (0, 'Seated Spinal Twist', 'Lower Back'),
    (0, 'Pelvic Tilt', 'Lower Back'),
    (0, 'Child Pose', 'Lower Back');

-- Stretching: Abdominals and Sides.
INSERT INTO Default_Stretch (Stretching_TrainerNum, Stretching_Exercise, Stretching_Group) VALUES
    (0, 'Standing Side Bend', 'Abdominals and Sides'),
    (0, 'Overhead Reach', 'Abdominals and Sides'),
    (0, 'Cobra Stretch', 'Abdominals and Sides');

-- Stretching: Hips and Glutes.
INSERT INTO Default_Stretch (Stretching_TrainerNum, Stretching_Exercise, Stretching_Group) VALUES
    (0, 'Figure Four Stretch', 'Hips and Glutes'),
    (0, 'Pigeon Pose', 'Hips and Glutes'),
    (0, 'Seated Glute Stretch', 'Hips and Glutes'),
    (0, 'Kneeling Hip Flexor Stretch', 'Hips and Glutes'),
    (0, 'Lying Piriformis Stretch', 'Hips and Glutes');

-- Stretching: Hamstrings.
INSERT INTO Default_Stretch (Stretching_TrainerNum, Stretching_Exercise, Stretching_Group) VALUES
    (0, 'Seated Hamstring Stretch', 'Hamstrings'),
    (0, 'Standing Hamstring Stretch', 'Hamstrings'),
    (0, 'Lying Hamstring Strap Stretch', 'Hamstrings'),
    (0, 'Sit and Reach', 'Hamstrings');

-- Stretching: Quadriceps.
INSERT INTO Default_Stretch (Stretching_TrainerNum, Stretching_Exercise, Stretching_Group) VALUES
    (0, 'Standing Quad Stretch', 'Quadriceps'),
    (0, 'Side Lying Quad Stretch', 'Quadriceps'),
    (0, 'Kneeling Quad Stretch', 'Quadriceps');

-- Stretching: Groin.
INSERT INTO Default_Stretch (Stretching_TrainerNum, Stretching_Exercise, Stretching_Group) VALUES
    (0, 'Butterfly Stretch', 'Groin'),
    (0, 'Side Lunge Stretch', 'Groin'),
    (0, 'Wide Leg Forward Fold', 'Groin');

-- Stretching: Calves and Ankles.
INSERT INTO Default_Stretch (Stretching_TrainerNum, Stretching_Exercise, Stretching_Group) VALUES
    (0, 'Wall Calf Stretch', 'Calves and Ankles'),
    (0, 'Bent Knee Calf Stretch', 'Calves and Ankles'),
    (0, 'Step Calf Stretch', 'Calves and Ankles'),
    (0, 'Seated Towel Calf Stretch', 'Calves and Ankles'),
    (0, 'Ankle Circles', 'Calves and Ankles');

-- Stretching: Full Body.
INSERT INTO Default_Stretch (Stretching_TrainerNum, Stretching_Exercise, Stretching_Group) VALUES
    (0, 'Downward Dog', 'Full Body'),
    (0, 'Standing Forward Fold', 'Full Body'),
    (0, 'Lunge with Twist', 'Full Body');
