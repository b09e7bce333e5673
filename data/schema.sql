-- Korvane database schema.
--
-- Dates are stored as "yyyy-MM-dd", times of day as "HH:mm:ss" and date-times as
-- "yyyy-MM-dd HH:mm:ss", so text order is chronological order.
-- Names that are matched without regard to case (people, logins, groups, exercises,
-- training types, programs, workouts, activities, profiles, report names) use NOCASE.
-- Rows whose user number is 0 are the templates that a new user receives.
-- A column ending in _Log or _Counter that is the primary key is a row counter that the
-- database assigns in order of addition and never reuses.

-- Users and logins

CREATE TABLE TrainerInformation (
    Trainer_Num INTEGER,
    Trainer_UserId TEXT COLLATE NOCASE,
    Trainer_PassWord TEXT,
    Trainer_Name TEXT COLLATE NOCASE,
    Trainer_LastName TEXT COLLATE NOCASE
);
CREATE INDEX idx_TrainerInformation_Trainer_Num ON TrainerInformation(Trainer_Num);

-- The birth date is entered in a masked box but stored as a date like every other date.
CREATE TABLE Customers (
    Cust_TraineeID INTEGER,
    Cust_BillingAddress TEXT,
    Cust_City TEXT,
    Cust_CompanyName TEXT,
    Cust_Country TEXT,
    Cust_CompanyOrDept TEXT,
    Cust_EmailAddress TEXT,
    Cust_FaxNumber TEXT,
    Cust_FirstName TEXT COLLATE NOCASE,
    Cust_LastName TEXT COLLATE NOCASE,
    Cust_Notes TEXT,
    Cust_PhoneNumber TEXT,
    Cust_BirthDate TEXT,
    Cust_StateOrProvince TEXT,
    Cust_PostalCode TEXT,
    Cust_TrainerNum INTEGER,
    Cust_TraineeAge INTEGER,
    Cust_TraineeSex TEXT,
    Cust_EmergencyPhone TEXT,
    Cust_ContactTitle TEXT,
    Cust_Height REAL
);
CREATE INDEX idx_Customers_Cust_TraineeID ON Customers(Cust_TraineeID);
CREATE INDEX idx_Customers_Cust_TrainerNum ON Customers(Cust_TrainerNum);

-- Trainee_Id lets the edit window replace exactly one row when a user has several.
CREATE TABLE Trainee_Dates (
    Trainee_Id INTEGER PRIMARY KEY,
    Trainee_Num INTEGER,
    Trainee_Name TEXT COLLATE NOCASE,
    Trainee_Birthday TEXT,
    Trainee_Log_Date1 TEXT,
    Trainee_Log_Date2 TEXT,
    Trainee_Log_Date3 TEXT,
    Trainee_Log_Date4 TEXT,
    Trainee_Log_Date5 TEXT,
    Trainee_Log_Date6 TEXT
);
CREATE INDEX idx_Trainee_Dates_Trainee_Num_Trainee_Birthday ON Trainee_Dates(Trainee_Num, Trainee_Birthday);

CREATE TABLE Program_Options (
    Options_TraineeNum INTEGER,
    Option_Show_Wizard INTEGER,
    Option_Show_Tips INTEGER
);
CREATE INDEX idx_Program_Options_Options_TraineeNum ON Program_Options(Options_TraineeNum);

-- Tasks

CREATE TABLE TaskSchedule (
    Task_Id INTEGER PRIMARY KEY,
    Task_TraineeId INTEGER,
    Task_FName TEXT COLLATE NOCASE,
    Task_LName TEXT COLLATE NOCASE,
    Task_Date TEXT,
    Task_Time TEXT,
    Task_Description TEXT,
    Task_Day TEXT
);
CREATE INDEX idx_TaskSchedule_Task_TraineeId_Task_Date ON TaskSchedule(Task_TraineeId, Task_Date);

-- Program wizard

CREATE TABLE App_Categories (
    Wizard_UserId INTEGER,
    Wizard_Categories TEXT COLLATE NOCASE,
    Wizard_Items TEXT,
    Wizard_Order INTEGER,
    Wizard_Finished INTEGER
);
CREATE INDEX idx_App_Categories_Wizard_UserId ON App_Categories(Wizard_UserId);

-- Wizard_Area1 to Wizard_Area10 belong to the table, but nothing reads or writes them.
CREATE TABLE App_Wizard (
    Wizard_UserId INTEGER,
    Wizard_Saved_Point INTEGER,
    Wizard_Date TEXT,
    Wizard_Area1 TEXT,
    Wizard_Area2 TEXT,
    Wizard_Area3 TEXT,
    Wizard_Area4 TEXT,
    Wizard_Area5 TEXT,
    Wizard_Area6 TEXT,
    Wizard_Area7 TEXT,
    Wizard_Area8 TEXT,
    Wizard_Area9 TEXT,
    Wizard_Area10 TEXT
);
CREATE INDEX idx_App_Wizard_Wizard_UserId ON App_Wizard(Wizard_UserId);

-- Value lists behind the grid columns (one value and its owner per row, duplicates allowed)

CREATE TABLE DefaultSets (
    Sets_Id INTEGER PRIMARY KEY,
    Sets INTEGER,
    Sets_TrainerNum INTEGER
);
CREATE INDEX idx_DefaultSets_Sets_TrainerNum ON DefaultSets(Sets_TrainerNum);

CREATE TABLE DefaultReps (
    Reps_Id INTEGER PRIMARY KEY,
    Reps INTEGER,
    Reps_TrainerNum INTEGER
);
CREATE INDEX idx_DefaultReps_Reps_TrainerNum ON DefaultReps(Reps_TrainerNum);

CREATE TABLE DefaultWeight (
    Weight_Id INTEGER PRIMARY KEY,
    Weight INTEGER,
    Weight_TrainerNum INTEGER
);
CREATE INDEX idx_DefaultWeight_Weight_TrainerNum ON DefaultWeight(Weight_TrainerNum);

-- Tempo values are free text even though a missing template value is copied as "0".
CREATE TABLE DefaultTempo (
    Tempo_Id INTEGER PRIMARY KEY,
    Tempo TEXT,
    Tempo_TrainerNum INTEGER
);
CREATE INDEX idx_DefaultTempo_Tempo_TrainerNum ON DefaultTempo(Tempo_TrainerNum);

CREATE TABLE DefaultRest (
    Rest_Id INTEGER PRIMARY KEY,
    Rest INTEGER,
    Rest_TrainerNum INTEGER
);
CREATE INDEX idx_DefaultRest_Rest_TrainerNum ON DefaultRest(Rest_TrainerNum);

CREATE TABLE DefaultMax (
    Max_Id INTEGER PRIMARY KEY,
    Max INTEGER,
    Max_TrainerNum INTEGER
);
CREATE INDEX idx_DefaultMax_Max_TrainerNum ON DefaultMax(Max_TrainerNum);

-- Durations are digits only but are listed, matched and deleted as text.
CREATE TABLE DefaultCardio_Duration (
    Duration_Id INTEGER PRIMARY KEY,
    Duration_Time TEXT,
    Duration_TrainerNum INTEGER
);
CREATE INDEX idx_DefaultCardio_Duration_Duration_TrainerNum ON DefaultCardio_Duration(Duration_TrainerNum);

CREATE TABLE DefaultCardio_Intensity (
    Intensity_Id INTEGER PRIMARY KEY,
    Intensity_Percent REAL,
    Intensity_TrainerNum INTEGER
);
CREATE INDEX idx_DefaultCardio_Intensity_Intensity_TrainerNum ON DefaultCardio_Intensity(Intensity_TrainerNum);

CREATE TABLE DefaultCardio_HRH (
    HRH_Id INTEGER PRIMARY KEY,
    HRH_HeartRate REAL,
    HRH_TrainerNum INTEGER
);
CREATE INDEX idx_DefaultCardio_HRH_HRH_TrainerNum ON DefaultCardio_HRH(HRH_TrainerNum);

-- Options are free text even though a missing template value is copied as "0".
CREATE TABLE DefaultCardio_Options (
    Options_Id INTEGER PRIMARY KEY,
    Options_Values TEXT,
    Options_TrainerNum INTEGER
);
CREATE INDEX idx_DefaultCardio_Options_Options_TrainerNum ON DefaultCardio_Options(Options_TrainerNum);

CREATE TABLE DefaultCardio_Rest (
    Rest_Id INTEGER PRIMARY KEY,
    Rest_Time REAL,
    Rest_TrainerNum INTEGER
);
CREATE INDEX idx_DefaultCardio_Rest_Rest_TrainerNum ON DefaultCardio_Rest(Rest_TrainerNum);

-- The provisioning copy spells the value column Stretching_WarmUp. Names match without regard to case.
CREATE TABLE DefaultStretch_Warmup (
    Stretching_Id INTEGER PRIMARY KEY,
    Stretching_Warmup REAL,
    Stretching_TrainerNum INTEGER
);
CREATE INDEX idx_DefaultStretch_Warmup_Stretching_TrainerNum ON DefaultStretch_Warmup(Stretching_TrainerNum);

CREATE TABLE DefaultStretch_Hold (
    Stretching_Id INTEGER PRIMARY KEY,
    Stretching_Hold REAL,
    Stretching_TrainerNum INTEGER
);
CREATE INDEX idx_DefaultStretch_Hold_Stretching_TrainerNum ON DefaultStretch_Hold(Stretching_TrainerNum);

CREATE TABLE DefaultStretch_Rest (
    Stretching_Id INTEGER PRIMARY KEY,
    Stretching_Rest REAL,
    Stretching_TrainerNum INTEGER
);
CREATE INDEX idx_DefaultStretch_Rest_Stretching_TrainerNum ON DefaultStretch_Rest(Stretching_TrainerNum);

CREATE TABLE DefaultStretch_Part (
    Stretching_Id INTEGER PRIMARY KEY,
    Stretching_Part TEXT,
    Stretching_TrainerNum INTEGER
);
CREATE INDEX idx_DefaultStretch_Part_Stretching_TrainerNum ON DefaultStretch_Part(Stretching_TrainerNum);

-- Only copied to new users and removed with them. No grid reads it.
CREATE TABLE DefaultStretch_Degrees (
    Stretching_Degree REAL,
    Stretching_TrainerNum INTEGER
);
CREATE INDEX idx_DefaultStretch_Degrees_Stretching_TrainerNum ON DefaultStretch_Degrees(Stretching_TrainerNum);

-- Exercise groups and exercises

CREATE TABLE Weights_Groups (
    Exercise_Id INTEGER PRIMARY KEY,
    Exercise_Group TEXT COLLATE NOCASE,
    Exercise_TrainerNum INTEGER
);
CREATE INDEX idx_Weights_Groups_Exercise_TrainerNum ON Weights_Groups(Exercise_TrainerNum);

CREATE TABLE Cardio_Groups (
    Cardio_Id INTEGER PRIMARY KEY,
    Cardio_Group TEXT COLLATE NOCASE,
    Cardio_TrainerNum INTEGER
);
CREATE INDEX idx_Cardio_Groups_Cardio_TrainerNum ON Cardio_Groups(Cardio_TrainerNum);

CREATE TABLE Stretching_Groups (
    Stretching_Id INTEGER PRIMARY KEY,
    Stretching_Group TEXT COLLATE NOCASE,
    Stretching_TrainerNum INTEGER
);
CREATE INDEX idx_Stretching_Groups_Stretching_TrainerNum ON Stretching_Groups(Stretching_TrainerNum);

-- The picture columns hold the picture file's bytes unchanged. NULL means no picture.
CREATE TABLE DefaultExercises (
    Exercise_Id INTEGER PRIMARY KEY,
    Exercise TEXT COLLATE NOCASE,
    Exercise_Group TEXT COLLATE NOCASE,
    Exercise_TrainerNum INTEGER,
    Exercise_Picture BLOB,
    Exercise_Notes TEXT
);
CREATE INDEX idx_DefaultExercises_Exercise_TrainerNum ON DefaultExercises(Exercise_TrainerNum);

CREATE TABLE DefaultCardio_Exercise (
    Cardio_Id INTEGER PRIMARY KEY,
    Cardio_Exercise TEXT COLLATE NOCASE,
    Cardio_Group TEXT COLLATE NOCASE,
    Cardio_TrainerNum INTEGER,
    Cardio_Picture BLOB,
    Cardio_Notes TEXT
);
CREATE INDEX idx_DefaultCardio_Exercise_Cardio_TrainerNum ON DefaultCardio_Exercise(Cardio_TrainerNum);

CREATE TABLE DefaultStretch_Exercise (
    Stretching_Id INTEGER PRIMARY KEY,
    Stretching_Exercise TEXT COLLATE NOCASE,
    Stretching_Group TEXT COLLATE NOCASE,
    Stretching_TrainerNum INTEGER,
    Stretching_Picture BLOB,
    Stretching_Notes TEXT
);
CREATE INDEX idx_DefaultStretch_Exercise_Stretching_TrainerNum ON DefaultStretch_Exercise(Stretching_TrainerNum);

-- The groups loaded into a workout, found by user, program, type and workout name.
CREATE TABLE SaveGroupsLoaded (
    LoadGroups_TrainerNum INTEGER,
    LoadGroups_Program TEXT COLLATE NOCASE,
    LoadGroups_Type TEXT COLLATE NOCASE,
    LoadGroups_WorkOut TEXT COLLATE NOCASE,
    LoadGroups_Groups TEXT COLLATE NOCASE,
    LoadGroups_Log INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX idx_SaveGroupsLoaded_LoadGroups_TrainerNum ON SaveGroupsLoaded(LoadGroups_TrainerNum);

-- The groups of the last saved choice: rewritten whole by every save, read by the groups entry window.
CREATE TABLE WorkFile_LoadGroups (
    LoadGroups_TrainerNum INTEGER,
    LoadGroups_Groups TEXT COLLATE NOCASE
);
CREATE INDEX idx_WorkFile_LoadGroups_LoadGroups_TrainerNum ON WorkFile_LoadGroups(LoadGroups_TrainerNum);

-- Scratch list of the exercises of a workout's loaded groups, rebuilt by every grid.
CREATE TABLE Exercises_WorkFile (
    Exercise TEXT COLLATE NOCASE
);

-- Templates for new users (read only, every row has user number 0)

-- The starter designs have the columns of the design tables, running number included.
CREATE TABLE Strength_Workouts (
    WorkOut_ID INTEGER,
    WorkOut_Type TEXT COLLATE NOCASE,
    WorkOut_Program TEXT COLLATE NOCASE,
    WorkOut_Name TEXT COLLATE NOCASE,
    WorkOut_Exersise TEXT COLLATE NOCASE,
    WorkOut_Sets REAL,
    WorkOut_Reps REAL,
    WorkOut_Weight REAL,
    WorkOut_Tempo TEXT,
    WorkOut_Rest REAL,
    WorkOut_Max REAL,
    WorkOut_TrainerNum INTEGER,
    WorkOut_Log INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX idx_Strength_Workouts_WorkOut_TrainerNum ON Strength_Workouts(WorkOut_TrainerNum);

CREATE TABLE Cardio_WorkOuts (
    Cardio_ID INTEGER,
    Cardio_Type TEXT COLLATE NOCASE,
    Cardio_Program TEXT COLLATE NOCASE,
    Cardio_Name TEXT COLLATE NOCASE,
    Cardio_Exersise TEXT COLLATE NOCASE,
    Cardio_Duration REAL,
    Cardio_Intensity REAL,
    Cardio_Hr REAL,
    Cardio_Options TEXT,
    Cardio_Rest REAL,
    Cardio_TrainerNum INTEGER,
    Cardio_Log INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX idx_Cardio_WorkOuts_Cardio_TrainerNum ON Cardio_WorkOuts(Cardio_TrainerNum);

CREATE TABLE Stretching_Workouts (
    Stretching_ID INTEGER,
    Stretching_Type TEXT COLLATE NOCASE,
    Stretching_Program TEXT COLLATE NOCASE,
    Stretching_Name TEXT COLLATE NOCASE,
    Stretching_Exersise TEXT COLLATE NOCASE,
    Stretching_WarmUp REAL,
    Stretching_Hold REAL,
    Stretching_Rest REAL,
    Stretching_Part TEXT,
    Stretching_TrainerNum INTEGER,
    Stretching_Log INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX idx_Stretching_Workouts_Stretching_TrainerNum ON Stretching_Workouts(Stretching_TrainerNum);

CREATE TABLE DefaultWeight_Groups (
    Exercise_TrainerNum INTEGER,
    Exercise_Group TEXT COLLATE NOCASE
);
CREATE INDEX idx_DefaultWeight_Groups_Exercise_TrainerNum ON DefaultWeight_Groups(Exercise_TrainerNum);

CREATE TABLE DefaultCardio_Group (
    Cardio_TrainerNum INTEGER,
    Cardio_Group TEXT COLLATE NOCASE
);
CREATE INDEX idx_DefaultCardio_Group_Cardio_TrainerNum ON DefaultCardio_Group(Cardio_TrainerNum);

CREATE TABLE DefaultStretching_Group (
    Stretching_TrainerNum INTEGER,
    Stretching_Group TEXT COLLATE NOCASE
);
CREATE INDEX idx_DefaultStretching_Group_Stretching_TrainerNum ON DefaultStretching_Group(Stretching_TrainerNum);

CREATE TABLE Default_SavedGroups (
    LoadGroups_TrainerNum INTEGER,
    LoadGroups_Program TEXT COLLATE NOCASE,
    LoadGroups_Type TEXT COLLATE NOCASE,
    LoadGroups_WorkOut TEXT COLLATE NOCASE,
    LoadGroups_Groups TEXT COLLATE NOCASE
);
CREATE INDEX idx_Default_SavedGroups_LoadGroups_TrainerNum ON Default_SavedGroups(LoadGroups_TrainerNum);

CREATE TABLE Default_Exersises (
    Exercise_TrainerNum INTEGER,
    Exercise TEXT COLLATE NOCASE,
    Exercise_Group TEXT COLLATE NOCASE
);
CREATE INDEX idx_Default_Exersises_Exercise_TrainerNum ON Default_Exersises(Exercise_TrainerNum);

CREATE TABLE Default_Cardio (
    Cardio_TrainerNum INTEGER,
    Cardio_Exercise TEXT COLLATE NOCASE,
    Cardio_Group TEXT COLLATE NOCASE
);
CREATE INDEX idx_Default_Cardio_Cardio_TrainerNum ON Default_Cardio(Cardio_TrainerNum);

CREATE TABLE Default_Stretch (
    Stretching_TrainerNum INTEGER,
    Stretching_Exercise TEXT COLLATE NOCASE,
    Stretching_Group TEXT COLLATE NOCASE
);
CREATE INDEX idx_Default_Stretch_Stretching_TrainerNum ON Default_Stretch(Stretching_TrainerNum);

-- Program designs (one row per exercise, a design is user + type + program + workout name)

CREATE TABLE WeightDesign (
    WorkOut_ID INTEGER,
    WorkOut_Type TEXT COLLATE NOCASE,
    WorkOut_Program TEXT COLLATE NOCASE,
    WorkOut_Name TEXT COLLATE NOCASE,
    WorkOut_Exersise TEXT COLLATE NOCASE,
    WorkOut_Sets REAL,
    WorkOut_Reps REAL,
    WorkOut_Weight REAL,
    WorkOut_Tempo TEXT,
    WorkOut_Rest REAL,
    WorkOut_Max REAL,
    WorkOut_TrainerNum INTEGER,
    WorkOut_Log INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX idx_WeightDesign_WorkOut_TrainerNum ON WeightDesign(WorkOut_TrainerNum);

CREATE TABLE CardioDesign (
    Cardio_ID INTEGER,
    Cardio_Type TEXT COLLATE NOCASE,
    Cardio_Program TEXT COLLATE NOCASE,
    Cardio_Name TEXT COLLATE NOCASE,
    Cardio_Exersise TEXT COLLATE NOCASE,
    Cardio_Duration REAL,
    Cardio_Intensity REAL,
    Cardio_Hr REAL,
    Cardio_Options TEXT,
    Cardio_Rest REAL,
    Cardio_TrainerNum INTEGER,
    Cardio_Log INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX idx_CardioDesign_Cardio_TrainerNum ON CardioDesign(Cardio_TrainerNum);

-- An empty body part is saved as 0, which this text column keeps as "0".
CREATE TABLE StretchingDesign (
    Stretching_ID INTEGER,
    Stretching_Type TEXT COLLATE NOCASE,
    Stretching_Program TEXT COLLATE NOCASE,
    Stretching_Name TEXT COLLATE NOCASE,
    Stretching_Exersise TEXT COLLATE NOCASE,
    Stretching_WarmUp REAL,
    Stretching_Hold REAL,
    Stretching_Rest REAL,
    Stretching_Part TEXT,
    Stretching_TrainerNum INTEGER,
    Stretching_Log INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX idx_StretchingDesign_Stretching_TrainerNum ON StretchingDesign(Stretching_TrainerNum);

-- One note per design key, shared by designs of different kinds with equal names.
CREATE TABLE Workout_Notes (
    Notes_Id INTEGER PRIMARY KEY,
    Notes_Trainer INTEGER,
    Notes_Workout TEXT COLLATE NOCASE,
    Notes_Type TEXT COLLATE NOCASE,
    Notes_Program TEXT COLLATE NOCASE,
    Notes_Text TEXT
);
CREATE INDEX idx_Workout_Notes_Notes_Trainer ON Workout_Notes(Notes_Trainer);

-- Workout schedule (one row per exercise of an occurrence, _Log is the occurrence number)

CREATE TABLE WorkOutSchedule (
    Schedule_Log INTEGER,
    Schedule_ID INTEGER,
    Schedule_Type TEXT COLLATE NOCASE,
    Schedule_Program TEXT COLLATE NOCASE,
    Schedule_Name TEXT COLLATE NOCASE,
    Schedule_TraineeID INTEGER,
    Schedule_Date TEXT,
    Schedule_Time TEXT,
    Schedule_Day TEXT,
    Schedule_Exersise TEXT COLLATE NOCASE,
    Schedule_Sets REAL,
    Schedule_Reps REAL,
    Schedule_Rest REAL,
    Schedule_Weight REAL,
    Schedule_Tempo TEXT,
    Schedule_Max REAL,
    Schedule_TrainerNum INTEGER,
    Schedule_FName TEXT COLLATE NOCASE,
    Schedule_LName TEXT COLLATE NOCASE,
    Schedule_Counter INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX idx_WorkOutSchedule_Schedule_TraineeID_Schedule_Date ON WorkOutSchedule(Schedule_TraineeID, Schedule_Date);
CREATE INDEX idx_WorkOutSchedule_Schedule_TrainerNum ON WorkOutSchedule(Schedule_TrainerNum);

-- Rest is a number like the design's, but a range scheduled from a design without one stores "".
-- Options stay text: the schedule-editing grid stores 0 for an empty cell, which is kept as "0".
CREATE TABLE CardioSchedule (
    CardioSchedule_Log INTEGER,
    CardioSchedule_ID INTEGER,
    CardioSchedule_Type TEXT COLLATE NOCASE,
    CardioSchedule_Program TEXT COLLATE NOCASE,
    CardioSchedule_Name TEXT COLLATE NOCASE,
    CardioSchedule_TraineeID INTEGER,
    CardioSchedule_Date TEXT,
    CardioSchedule_Time TEXT,
    CardioSchedule_Day TEXT,
    CardioSchedule_Exersise TEXT COLLATE NOCASE,
    CardioSchedule_Duration REAL,
    CardioSchedule_Intensity REAL,
    CardioSchedule_HRH REAL,
    CardioSchedule_Rest REAL,
    CardioSchedule_TrainerNum INTEGER,
    CardioSchedule_FName TEXT COLLATE NOCASE,
    CardioSchedule_LName TEXT COLLATE NOCASE,
    CardioSchedule_Options TEXT,
    CardioSchedule_Counter INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX idx_CardioSchedule_CardioSchedule_TraineeID_CardioSchedule_Date ON CardioSchedule(CardioSchedule_TraineeID, CardioSchedule_Date);
CREATE INDEX idx_CardioSchedule_CardioSchedule_TrainerNum ON CardioSchedule(CardioSchedule_TrainerNum);

-- The body part is copied from the design, where it is text, so it is text here too.
CREATE TABLE StretchingSchedule (
    StretchingSchedule_Log INTEGER,
    StretchingSchedule_ID INTEGER,
    StretchingSchedule_Type TEXT COLLATE NOCASE,
    StretchingSchedule_Program TEXT COLLATE NOCASE,
    StretchingSchedule_Name TEXT COLLATE NOCASE,
    StretchingSchedule_TraineeID INTEGER,
    StretchingSchedule_Date TEXT,
    StretchingSchedule_Time TEXT,
    StretchingSchedule_Day TEXT,
    StretchingSchedule_Exersise TEXT COLLATE NOCASE,
    StretchingSchedule_WarmUp REAL,
    StretchingSchedule_Hold REAL,
    StretchingSchedule_Rest REAL,
    StretchingSchedule_Part TEXT,
    StretchingSchedule_TrainerNum INTEGER,
    StretchingSchedule_Fname TEXT COLLATE NOCASE,
    StretchingSchedule_LName TEXT COLLATE NOCASE,
    StretchingSchedule_Counter INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX idx_StretchingSchedule_StretchingSchedule_TraineeID_StretchingSchedule_Date ON StretchingSchedule(StretchingSchedule_TraineeID, StretchingSchedule_Date);
CREATE INDEX idx_StretchingSchedule_StretchingSchedule_TrainerNum ON StretchingSchedule(StretchingSchedule_TrainerNum);

-- One note per occurrence. Notes_Workout_Type is 1 weights, 2 cardio, 3 stretching.
CREATE TABLE Schedule_Notes (
    Notes_Id INTEGER PRIMARY KEY,
    Notes_Type TEXT COLLATE NOCASE,
    Notes_Program TEXT COLLATE NOCASE,
    Notes_Workout TEXT COLLATE NOCASE,
    Notes_Trainer INTEGER,
    Notes_Date TEXT,
    Notes_Time TEXT,
    Notes_Text TEXT,
    Notes_Workout_Type INTEGER
);
CREATE INDEX idx_Schedule_Notes_Notes_Trainer_Notes_Date ON Schedule_Notes(Notes_Trainer, Notes_Date);

-- The designs chosen in the scheduling window. Schedule_Counter is 1 stretching, 2 cardio, 3 weights.
CREATE TABLE LoadSchedule_Workfile (
    Schedule_Counter INTEGER,
    Schedule_Type TEXT COLLATE NOCASE,
    Schedule_Program TEXT COLLATE NOCASE,
    Schedule_Name TEXT COLLATE NOCASE
);

-- Workout logs (one row per exercise of a completed workout)

-- Exersise_Type is read by the completed-workout worksheet but written by nothing, so it stays empty.
CREATE TABLE ExersiseLog (
    Exersise_WorkOutId INTEGER,
    Exersise_TraineeID INTEGER,
    Exersise_TrainerNum INTEGER,
    Exersise_FirstName TEXT COLLATE NOCASE,
    Exersise_LastName TEXT COLLATE NOCASE,
    Exersise_Date TEXT,
    Exersise_Time TEXT,
    Exersise_WorkOutType TEXT COLLATE NOCASE,
    Exersise_ProgramName TEXT COLLATE NOCASE,
    Exersise_WorkOutName TEXT COLLATE NOCASE,
    Exersise_Name TEXT COLLATE NOCASE,
    Exersise_Sets REAL,
    Exersise_Reps REAL,
    Exersise_Weight REAL,
    Exersise_Tempo TEXT,
    Exersise_Rest REAL,
    Exersise_Max REAL,
    Exersise_Log INTEGER PRIMARY KEY AUTOINCREMENT,
    Exersise_Type TEXT COLLATE NOCASE
);
CREATE INDEX idx_ExersiseLog_Exersise_TraineeID_Exersise_Date ON ExersiseLog(Exersise_TraineeID, Exersise_Date);
CREATE INDEX idx_ExersiseLog_Exersise_TrainerNum ON ExersiseLog(Exersise_TrainerNum);

-- The worksheet reader treats rest and options as texts. Rest is kept as REAL like the other durations.
CREATE TABLE CardioLog (
    Cardio_WorkOutId INTEGER,
    Cardio_TraineeID INTEGER,
    Cardio_TrainerNum INTEGER,
    Cardio_FirstName TEXT COLLATE NOCASE,
    Cardio_LastName TEXT COLLATE NOCASE,
    Cardio_Date TEXT,
    Cardio_Time TEXT,
    Cardio_Type TEXT COLLATE NOCASE,
    Cardio_ProgramName TEXT COLLATE NOCASE,
    Cardio_WorkOutName TEXT COLLATE NOCASE,
    Cardio_Name TEXT COLLATE NOCASE,
    Cardio_Duration REAL,
    Cardio_Intensity REAL,
    Cardio_Hr REAL,
    Cardio_Options TEXT,
    Cardio_Rest REAL,
    Cardio_Log INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX idx_CardioLog_Cardio_TraineeID_Cardio_Date ON CardioLog(Cardio_TraineeID, Cardio_Date);
CREATE INDEX idx_CardioLog_Cardio_TrainerNum ON CardioLog(Cardio_TrainerNum);

-- Stretching_ID is read by the worksheets for completed stretching rows but written by nothing. A NULL reads as 0.
-- An empty body part is saved as 0, which this text column keeps as "0".
CREATE TABLE StretchingLog (
    Stretching_Log INTEGER PRIMARY KEY AUTOINCREMENT,
    Stretching_TraineeID INTEGER,
    Stretching_Date TEXT,
    Stretching_Time TEXT,
    Stretching_Type TEXT COLLATE NOCASE,
    Stretching_LastName TEXT COLLATE NOCASE,
    Stretching_FirstName TEXT COLLATE NOCASE,
    Stretching_Program TEXT COLLATE NOCASE,
    Stretching_Name TEXT COLLATE NOCASE,
    Stretching_WorkOutId INTEGER,
    Stretching_Exersise TEXT COLLATE NOCASE,
    Stretching_WarmUp REAL,
    Stretching_Hold REAL,
    Stretching_Rest REAL,
    Stretching_Part TEXT,
    Stretching_TrainerNum INTEGER,
    Stretching_ID INTEGER
);
CREATE INDEX idx_StretchingLog_Stretching_TraineeID_Stretching_Date ON StretchingLog(Stretching_TraineeID, Stretching_Date);
CREATE INDEX idx_StretchingLog_Stretching_TrainerNum ON StretchingLog(Stretching_TrainerNum);

-- Notes of logged workouts, at most one per workout. Notes_Workout_Type is 1 weights, 2 cardio, 3 stretching.
CREATE TABLE Entered_Notes (
    Notes_Id INTEGER PRIMARY KEY,
    Notes_Trainer INTEGER,
    Notes_WorkOut TEXT COLLATE NOCASE,
    Notes_Type TEXT COLLATE NOCASE,
    Notes_Program TEXT COLLATE NOCASE,
    Notes_Date TEXT,
    Notes_Time TEXT,
    Notes_Workout_Type INTEGER,
    Notes_Text TEXT
);
CREATE INDEX idx_Entered_Notes_Notes_Trainer_Notes_Date ON Entered_Notes(Notes_Trainer, Notes_Date);

-- Fitness tests

-- The readers need the age, rates and range bounds as whole numbers, and the intensity as a number.
CREATE TABLE HeartRateReserve (
    Heart_Id INTEGER PRIMARY KEY,
    Heart_TraineeId INTEGER,
    Heart_LName TEXT COLLATE NOCASE,
    Heart_FName TEXT COLLATE NOCASE,
    Heart_Date TEXT,
    Heart_Time TEXT,
    Heart_age INTEGER,
    Heart_Resting INTEGER,
    Heart_Intensity REAL,
    Target_HR INTEGER,
    Lower_Range INTEGER,
    Upper_Range INTEGER,
    Heart_Notes TEXT,
    Heart_TrainerId INTEGER
);
CREATE INDEX idx_HeartRateReserve_Heart_TraineeId_Heart_Date ON HeartRateReserve(Heart_TraineeId, Heart_Date);

CREATE TABLE PercentMaxHeartRate (
    Heart_Id INTEGER PRIMARY KEY,
    Heart_TraineeId INTEGER,
    Heart_LName TEXT COLLATE NOCASE,
    Heart_FName TEXT COLLATE NOCASE,
    Heart_Date TEXT,
    Heart_Time TEXT,
    Heart_age INTEGER,
    Heart_Intensity REAL,
    Heart_Target INTEGER,
    Heart_Notes TEXT
);
CREATE INDEX idx_PercentMaxHeartRate_Heart_TraineeId_Heart_Date ON PercentMaxHeartRate(Heart_TraineeId, Heart_Date);

CREATE TABLE Parq (
    Parq_Id INTEGER PRIMARY KEY,
    Parq_TraineeId INTEGER,
    Parq_FName TEXT COLLATE NOCASE,
    Parq_LName TEXT COLLATE NOCASE,
    Parq_Date TEXT,
    Parq_Time TEXT,
    Parq_Question1 INTEGER,
    Parq_Question2 INTEGER,
    Parq_Question3 INTEGER,
    Parq_Question4 INTEGER,
    Parq_Question5 INTEGER,
    Parq_Question6 INTEGER,
    Parq_Question7 INTEGER,
    Parq_Determination TEXT
);
CREATE INDEX idx_Parq_Parq_TraineeId_Parq_Date ON Parq(Parq_TraineeId, Parq_Date);

-- One-repetition maximum estimates.
CREATE TABLE Max_Weight (
    WorkOut_Id INTEGER PRIMARY KEY,
    WorkOut_TraineeNum INTEGER,
    Workout_Method INTEGER,
    WorkOut_Date TEXT,
    WorkOut_Time TEXT,
    WorkOut_Exercise TEXT COLLATE NOCASE,
    WorkOut_Weight INTEGER
);
CREATE INDEX idx_Max_Weight_WorkOut_TraineeNum_WorkOut_Date ON Max_Weight(WorkOut_TraineeNum, WorkOut_Date);

-- The percentage is a number that must compare equal to the percentage the test lists show.
CREATE TABLE BodyFat_Men (
    BodyFatM_Id INTEGER PRIMARY KEY,
    BodyFatM_TrainerNum INTEGER,
    BodyFatM_TraineeId INTEGER,
    BodyFatM_LastName TEXT COLLATE NOCASE,
    BodyFatM_FirstName TEXT COLLATE NOCASE,
    BodyFatM_Date TEXT,
    BodyFatM_Time TEXT,
    BodyFatM_X1 REAL,
    BodyFatM_X2 REAL,
    BodyFatM_X3 REAL,
    BodyFatM_X4 REAL,
    BodyFatM_Percent REAL,
    BodyFatM_ChkTest INTEGER,
    BodyFatM_Notes TEXT,
    BodyFatM_Test TEXT
);
CREATE INDEX idx_BodyFat_Men_BodyFatM_TraineeId_BodyFatM_Date ON BodyFat_Men(BodyFatM_TraineeId, BodyFatM_Date);
CREATE INDEX idx_BodyFat_Men_BodyFatM_TrainerNum ON BodyFat_Men(BodyFatM_TrainerNum);

CREATE TABLE BodyFat_Women (
    BodyFatW_Id INTEGER PRIMARY KEY,
    BodyFatW_TrainerNum INTEGER,
    BodyFatW_TraineeId INTEGER,
    BodyFatW_LastName TEXT COLLATE NOCASE,
    BodyFatW_FirstName TEXT COLLATE NOCASE,
    BodyFatW_Date TEXT,
    BodyFatW_Time TEXT,
    BodyFatW_X1 REAL,
    BodyFatW_X2 REAL,
    BodyFatW_X3 REAL,
    BodyFatW_X4 REAL,
    BodyFatW_Percent REAL,
    BodyFatW_ChkTest INTEGER,
    BodyFatW_Notes TEXT,
    BodyFatW_Test TEXT
);
CREATE INDEX idx_BodyFat_Women_BodyFatW_TraineeId_BodyFatW_Date ON BodyFat_Women(BodyFatW_TraineeId, BodyFatW_Date);
CREATE INDEX idx_BodyFat_Women_BodyFatW_TrainerNum ON BodyFat_Women(BodyFatW_TrainerNum);

-- Weight rows have Weight_Pounds above 0. Target-only rows leave it at its default 0.
CREATE TABLE BodyWeight_Log (
    Weight_Id INTEGER PRIMARY KEY,
    Weight_TrainerId INTEGER,
    Weight_TraineeId INTEGER,
    Weight_Fname TEXT COLLATE NOCASE,
    Weight_Lname TEXT COLLATE NOCASE,
    Weight_Date TEXT,
    Weight_Time TEXT,
    Weight_Pounds REAL DEFAULT 0,
    Weight_Target REAL,
    Weight_Notes TEXT
);
CREATE INDEX idx_BodyWeight_Log_Weight_TraineeId_Weight_Date ON BodyWeight_Log(Weight_TraineeId, Weight_Date);
CREATE INDEX idx_BodyWeight_Log_Weight_TrainerId ON BodyWeight_Log(Weight_TrainerId);

-- The value boxes hold at most four or five characters. They are stored as the numbers they spell.
CREATE TABLE Target_Weight (
    Target_Id INTEGER PRIMARY KEY,
    Target_TrainerId INTEGER,
    Target_TraineeId INTEGER,
    Target_Fname TEXT COLLATE NOCASE,
    Target_Lname TEXT COLLATE NOCASE,
    Target_Date TEXT,
    Target_Time TEXT,
    Target_Pounds REAL,
    Target_Percent_Desired REAL,
    Target_Percent REAL,
    Target_Weight REAL,
    Target_Notes TEXT
);
CREATE INDEX idx_Target_Weight_Target_TraineeId_Target_Date ON Target_Weight(Target_TraineeId, Target_Date);
CREATE INDEX idx_Target_Weight_Target_TrainerId ON Target_Weight(Target_TrainerId);

-- Percent_Weight is shown by the reports but written by nothing; an ideal-weight save writes Weight_Percent
-- (the weight as a percentage of the standing target, null without one) and Weight_Mid_Weight (the middle
-- of the range) for the history.
CREATE TABLE Relative_Weight (
    Weight_Id INTEGER PRIMARY KEY,
    Weight_TrainerId INTEGER,
    Weight_TraineeId INTEGER,
    Weight_Fname TEXT COLLATE NOCASE,
    Weight_Lname TEXT COLLATE NOCASE,
    Weight_Date TEXT,
    Weight_Time TEXT,
    Weight_Pounds REAL,
    Weight_Height REAL,
    Lower_Weight REAL,
    Upper_Weight REAL,
    Weight_Frame TEXT,
    Weight_Gender INTEGER,
    Weight_Notes TEXT,
    Percent_Weight REAL,
    Weight_Percent REAL,
    Weight_Mid_Weight REAL
);
CREATE INDEX idx_Relative_Weight_Weight_TraineeId_Weight_Date ON Relative_Weight(Weight_TraineeId, Weight_Date);
CREATE INDEX idx_Relative_Weight_Weight_TrainerId ON Relative_Weight(Weight_TrainerId);

-- A girth that reads as zero is stored as NULL. TrainerNum and Trainer are copied by the reports
-- but written by nothing. Removing a user also deletes the rows carrying the number in TrainerNum.
CREATE TABLE Measurements (
    Measurements_Id INTEGER PRIMARY KEY,
    TraineeId INTEGER,
    LastName TEXT COLLATE NOCASE,
    FirstName TEXT COLLATE NOCASE,
    Date TEXT,
    Time TEXT,
    LeftUpperArm REAL,
    RightUpperArm REAL,
    LeftForeArm REAL,
    RightForeArm REAL,
    LeftQuad REAL,
    RightQuad REAL,
    LeftGastroc REAL,
    RightGastroc REAL,
    LeftSoleus REAL,
    RightSoleus REAL,
    Umbilicus REAL,
    Hips REAL,
    Shoulders REAL,
    Chest REAL,
    Notes TEXT,
    TrainerNum INTEGER,
    Trainer TEXT
);
CREATE INDEX idx_Measurements_TraineeId_Date ON Measurements(TraineeId, Date);
CREATE INDEX idx_Measurements_TrainerNum ON Measurements(TrainerNum);

CREATE TABLE TargetValues (
    Target_TraineeId INTEGER,
    Target_LastName TEXT COLLATE NOCASE,
    Target_FirstName TEXT COLLATE NOCASE,
    Target_Date TEXT,
    UpperArm REAL,
    ForeArm REAL,
    Quad REAL,
    Gastroc REAL,
    Soleus REAL,
    Umbilicus REAL,
    Hips REAL,
    Shoulders REAL,
    Chest REAL,
    Target_Notes TEXT
);
CREATE INDEX idx_TargetValues_Target_TraineeId ON TargetValues(Target_TraineeId);

-- Activities

CREATE TABLE Activity_Log (
    Activity_Id INTEGER PRIMARY KEY,
    Activity_TraineeId INTEGER,
    Activity_FName TEXT COLLATE NOCASE,
    Activity_LName TEXT COLLATE NOCASE,
    Activity_Name TEXT COLLATE NOCASE,
    Activity_Date TEXT,
    Activity_Beg_Time TEXT,
    Activity_End_Time TEXT,
    Activity_Tot_Time INTEGER,
    Activity_Notes TEXT,
    Activity_Calories INTEGER,
    Activity_Met REAL,
    Activity_Distance REAL,
    Activity_Rpe INTEGER,
    Activity_Options TEXT,
    Activity_AvgHr INTEGER,
    Activity_Weight REAL
);
CREATE INDEX idx_Activity_Log_Activity_TraineeId_Activity_Date ON Activity_Log(Activity_TraineeId, Activity_Date);

-- Group rows have an empty or NULL Activity_Exercise.
CREATE TABLE Activity_Values (
    Activity_Id INTEGER PRIMARY KEY,
    Activity_TraineeNum INTEGER,
    Activity_Group TEXT COLLATE NOCASE,
    Activity_Exercise TEXT COLLATE NOCASE,
    Activity_Met REAL
);
CREATE INDEX idx_Activity_Values_Activity_TraineeNum ON Activity_Values(Activity_TraineeNum);

CREATE TABLE Activity_Utility (
    Activity_TraineeId INTEGER,
    Activity_FName TEXT COLLATE NOCASE,
    Activity_LName TEXT COLLATE NOCASE,
    Activity_Name TEXT COLLATE NOCASE
);
CREATE INDEX idx_Activity_Utility_Activity_TraineeId ON Activity_Utility(Activity_TraineeId);

-- Report preferences and display profiles

-- The axis bounds are typed as text and stored as the numbers they spell.
CREATE TABLE Report_Preferences (
    Report_Id INTEGER PRIMARY KEY,
    Report_TraineeId INTEGER,
    Report_Name TEXT COLLATE NOCASE,
    Report_DateRange INTEGER,
    Report_Beg_Date TEXT,
    Report_End_Date TEXT,
    Report_Chart_Included INTEGER,
    Report_Details INTEGER,
    Report_Chart_Name TEXT,
    Report_AutoAxis INTEGER,
    Report_Min_Value REAL,
    Report_Max_Value REAL,
    Report_Check_Target INTEGER,
    Report_Heart_Method INTEGER,
    Report_Measurement INTEGER,
    Report_Mens_BodyFat INTEGER,
    Report_Womens_BodyFat INTEGER,
    Report_BodyWeight INTEGER,
    Report_Target_BodyWeight INTEGER,
    Report_Rel_BodyWeight INTEGER,
    Report_Activity_Log INTEGER,
    Report_HR_Reserve INTEGER,
    Report_Percent_Max INTEGER,
    Report_Stretching_Log INTEGER,
    Report_Cardio_Log INTEGER,
    Report_Weights_Log INTEGER
);
CREATE INDEX idx_Report_Preferences_Report_TraineeId ON Report_Preferences(Report_TraineeId);

CREATE TABLE Display_Options (
    Option_Id INTEGER PRIMARY KEY,
    Option_TrainerId INTEGER,
    Option_TraineeId INTEGER,
    Option_Profile TEXT COLLATE NOCASE,
    Option_Order INTEGER,
    Option_BodyFat INTEGER,
    Option_Body_Measure INTEGER,
    Option_BodyWeight INTEGER,
    Option_Relative_Weight INTEGER,
    Option_Target_Weight INTEGER,
    Option_HeartRR INTEGER,
    Option_PercentMaxHR INTEGER,
    Option_Tasks INTEGER,
    Option_Schedule INTEGER,
    Option_FName TEXT COLLATE NOCASE,
    Option_LName TEXT COLLATE NOCASE,
    Option_First_Use INTEGER
);
CREATE INDEX idx_Display_Options_Option_TraineeId ON Display_Options(Option_TraineeId);
CREATE INDEX idx_Display_Options_Option_TrainerId ON Display_Options(Option_TrainerId);

-- Work tables: emptied whole and refilled before a report, list or sheet reads them

-- Design preview. Each row fills the columns of its own kind (Preview_ShowOrder 3 weights, 2 cardio, 1 stretching).
CREATE TABLE PreviewWorkoutWorkfile (
    Preview_Type TEXT COLLATE NOCASE,
    Preview_Program TEXT COLLATE NOCASE,
    Preview_Name TEXT COLLATE NOCASE,
    Weights_Notes TEXT,
    Preview_Exersise TEXT COLLATE NOCASE,
    Preview_Sets REAL,
    Preview_Reps REAL,
    Preview_Weight REAL,
    Preview_Tempo TEXT,
    Preview_Rest REAL,
    Preview_Max REAL,
    Preview_Order INTEGER,
    CardioPreview_Type TEXT COLLATE NOCASE,
    CardioPreview_Program TEXT COLLATE NOCASE,
    CardioPreview_WorkOut TEXT COLLATE NOCASE,
    Cardio_Notes TEXT,
    CardioPreview_Exersise TEXT COLLATE NOCASE,
    CardioPreview_Duration REAL,
    CardioPreview_Intensity REAL,
    CardioPreview_HRH REAL,
    CardioPreview_Rest REAL,
    CardioPreview_Options TEXT,
    CardioPreview_Order INTEGER,
    StretchingPreview_Type TEXT COLLATE NOCASE,
    StretchingPreview_Program TEXT COLLATE NOCASE,
    StretchingPreview_Workout TEXT COLLATE NOCASE,
    Stretching_Notes TEXT,
    StretchingPreview_Exersise TEXT COLLATE NOCASE,
    StretchingPreview_WarmUp REAL,
    StretchingPreview_Hold REAL,
    StretchingPreview_Rest REAL,
    StretchingPreview_Part TEXT,
    StretchingPreview_Order INTEGER,
    Preview_ShowOrder INTEGER
);

-- Workout sheet lines, scheduled or completed. Schedule_Order (and Workfile_Type on completed
-- rows) is 3 weights, 2 cardio, 1 stretching. Lines are read back in the order they were added.
CREATE TABLE WorkSheetWorkFile (
    Schedule_Log INTEGER,
    Schedule_ID INTEGER,
    Schedule_Type TEXT COLLATE NOCASE,
    Schedule_Program TEXT COLLATE NOCASE,
    Schedule_Name TEXT COLLATE NOCASE,
    Schedule_TraineeID INTEGER,
    Schedule_Date TEXT,
    Schedule_Time TEXT,
    Schedule_Day TEXT,
    Schedule_TrainerNum INTEGER,
    Schedule_FName TEXT COLLATE NOCASE,
    Schedule_LName TEXT COLLATE NOCASE,
    Workfile_Type INTEGER,
    Schedule_Order INTEGER,
    WorkOut_Notes TEXT,
    Cardio_Notes TEXT,
    Stretching_Notes TEXT,
    Schedule_Exersise TEXT COLLATE NOCASE,
    Schedule_Sets REAL,
    Schedule_Reps REAL,
    Schedule_Weight REAL,
    Schedule_Tempo TEXT,
    Schedule_Rest REAL,
    Schedule_Max REAL,
    CardioSchedule_Exersise TEXT COLLATE NOCASE,
    CardioSchedule_Duration REAL,
    CardioSchedule_Intensity REAL,
    CardioSchedule_HRH REAL,
    CardioSchedule_Rest REAL,
    CardioSchedule_Options TEXT,
    StretchingSchedule_Exersise TEXT COLLATE NOCASE,
    StretchingSchedule_WarmUp REAL,
    StretchingSchedule_Hold REAL,
    StretchingSchedule_Part TEXT
);

-- One row per scheduled occurrence. Schedule_Counter here is 1 stretching, 2 cardio, 3 weights.
CREATE TABLE ScheduleWorkFile (
    Schedule_Log INTEGER,
    Schedule_ID INTEGER,
    Schedule_Type TEXT COLLATE NOCASE,
    Schedule_Program TEXT COLLATE NOCASE,
    Schedule_Name TEXT COLLATE NOCASE,
    Schedule_TraineeID INTEGER,
    Schedule_Date TEXT,
    Schedule_Time TEXT,
    Schedule_Day TEXT,
    Schedule_TrainerNum INTEGER,
    Schedule_FName TEXT COLLATE NOCASE,
    Schedule_LName TEXT COLLATE NOCASE,
    Schedule_Counter INTEGER
);

-- Completed workouts list. WorkOut_Order is 1 stretching, 2 cardio, 3 weights.
CREATE TABLE WorkoutResults_Workfile (
    Workout_Type TEXT COLLATE NOCASE,
    Workout_Program TEXT COLLATE NOCASE,
    Workout_WorkOut TEXT COLLATE NOCASE,
    WorkOut_Date TEXT,
    WorkOut_Time TEXT,
    WorkOut_Order INTEGER
);

CREATE TABLE ExersiseWorkFile (
    Exersise_TraineeID INTEGER,
    Exersise_Date TEXT,
    Exersise_WorkoutTime TEXT,
    Exersise_Type TEXT COLLATE NOCASE,
    Exersise_LastName TEXT COLLATE NOCASE,
    Exersise_ProgramName TEXT COLLATE NOCASE,
    Exersise_WorkOutName TEXT COLLATE NOCASE,
    Exersise_WorkOutId INTEGER,
    Exersise_Name TEXT COLLATE NOCASE,
    Exersise_Sets REAL,
    Exersise_Reps REAL,
    Exersise_Weight REAL,
    Exersise_Tempo TEXT,
    Exersise_Rest REAL,
    Exersise_WorkoutType TEXT COLLATE NOCASE,
    Exersise_Max REAL
);

-- The worksheet prints rest as it was logged, so it is text here although the log keeps a number.
CREATE TABLE CardioWorkFile (
    Cardio_TraineeID INTEGER,
    Cardio_Date TEXT,
    Cardio_Time TEXT,
    Cardio_Type TEXT COLLATE NOCASE,
    Cardio_LastName TEXT COLLATE NOCASE,
    Cardio_ProgramName TEXT COLLATE NOCASE,
    Cardio_WorkOutName TEXT COLLATE NOCASE,
    Cardio_WorkOutId INTEGER,
    Cardio_Name TEXT COLLATE NOCASE,
    Cardio_Duration REAL,
    Cardio_Intensity REAL,
    Cardio_Hr REAL,
    Cardio_Rest TEXT,
    Cardio_Options TEXT
);

-- Stretching_Name holds the exercise here and Stretching_WorkOutName the workout.
CREATE TABLE StretchingWorkFile (
    Stretching_TraineeID INTEGER,
    Stretching_Date TEXT,
    Stretching_Time TEXT,
    Stretching_Type TEXT COLLATE NOCASE,
    Stretching_LastName TEXT COLLATE NOCASE,
    Stretching_ProgramName TEXT COLLATE NOCASE,
    Stretching_WorkOutName TEXT COLLATE NOCASE,
    Stretching_WorkOutId INTEGER,
    Stretching_Name TEXT COLLATE NOCASE,
    Stretching_WarmUp REAL,
    Stretching_Hold REAL,
    Stretching_Rest REAL,
    Stretching_Part TEXT
);

CREATE TABLE BodyWeight_Workfile (
    Weight_TrainerId INTEGER,
    Weight_Date TEXT,
    Weight_Time TEXT,
    Weight_Pounds REAL,
    Weight_Target REAL,
    Weight_Notes TEXT,
    Weight_Fname TEXT COLLATE NOCASE,
    Weight_Lname TEXT COLLATE NOCASE,
    Weight_Average REAL
);

CREATE TABLE BodyFat_MWorkfile (
    BodyFatM_TraineeId INTEGER,
    BodyFatM_TrainerNum INTEGER,
    BodyFatM_LastName TEXT COLLATE NOCASE,
    BodyFatM_FirstName TEXT COLLATE NOCASE,
    BodyFatM_X1 REAL,
    BodyFatM_X2 REAL,
    BodyFatM_X3 REAL,
    BodyFatM_X4 REAL,
    BodyFat_Percent REAL,
    BodyFatM_Date TEXT,
    BodyFatM_Time TEXT,
    BodyFatM_ChkTest INTEGER,
    BodyFatM_Notes TEXT,
    BodyFatM_Test TEXT
);

CREATE TABLE BodyFat_FWorkfile (
    BodyFatW_TraineeId INTEGER,
    BodyFatW_TrainerNum INTEGER,
    BodyFatW_LastName TEXT COLLATE NOCASE,
    BodyFatW_FirstName TEXT COLLATE NOCASE,
    BodyFatW_X1 REAL,
    BodyFatW_X2 REAL,
    BodyFatW_X3 REAL,
    BodyFatW_X4 REAL,
    BodyFat_Percent REAL,
    BodyFatW_Date TEXT,
    BodyFatW_Time TEXT,
    BodyFatW_ChkTest INTEGER,
    BodyFatW_Notes TEXT,
    BodyFatW_Test TEXT
);

CREATE TABLE Measurements_WorkFile (
    TraineeId INTEGER,
    LastName TEXT COLLATE NOCASE,
    FirstName TEXT COLLATE NOCASE,
    Date TEXT,
    Notes TEXT,
    LeftUpperArm REAL,
    RightUpperArm REAL,
    LeftForeArm REAL,
    RightForeArm REAL,
    LeftQuadricep REAL,
    RightQuadricep REAL,
    LeftCalf REAL,
    RightCalf REAL,
    LeftSoleus REAL,
    RightSoleus REAL,
    Waist REAL,
    Hips REAL,
    Shoulders REAL,
    Chest REAL,
    Trainer TEXT,
    TrainerNum INTEGER,
    Time TEXT,
    UpperArm_Target REAL,
    ForeArm_Target REAL,
    Quadricep_Target REAL,
    Calf_Target REAL,
    Soleus_Target REAL,
    Waist_Target REAL,
    Hips_Target REAL,
    Shoulders_Target REAL,
    Chest_Target REAL
);

-- Weight_Gender arrives here as the text "0" (male) or "1" (female).
CREATE TABLE Relative_Workfile (
    Weight_TrainerId INTEGER,
    Weight_TraineeId INTEGER,
    Weight_Fname TEXT COLLATE NOCASE,
    Weight_Lname TEXT COLLATE NOCASE,
    Weight_Date TEXT,
    Weight_Time TEXT,
    Weight_Pounds REAL,
    Weight_Height REAL,
    Percent_Weight REAL,
    Lower_Weight REAL,
    Weight_Notes TEXT,
    Weight_Gender TEXT,
    Weight_Frame TEXT,
    Upper_Weight REAL
);

CREATE TABLE HeartRate_Workfile (
    Heart_TraineeId INTEGER,
    Heart_LName TEXT COLLATE NOCASE,
    Heart_FName TEXT COLLATE NOCASE,
    Heart_Date TEXT,
    Heart_Time TEXT,
    Heart_TrainerId INTEGER,
    Heart_age INTEGER,
    Heart_Resting INTEGER,
    Heart_Intensity REAL,
    Target_HR INTEGER,
    Heart_Notes TEXT,
    Lower_Range INTEGER,
    Upper_Range INTEGER
);

CREATE TABLE ActivityReport_WorkFile (
    Activity_TraineeId INTEGER,
    Activity_FName TEXT COLLATE NOCASE,
    Activity_LName TEXT COLLATE NOCASE,
    Activity_Date TEXT,
    Activity_Beg_Time TEXT,
    Activity_End_Time TEXT,
    Activity_Notes TEXT,
    Activity_Name TEXT COLLATE NOCASE,
    Total_Time INTEGER,
    Activity_Distance REAL,
    Activity_Rpe INTEGER,
    Activity_Options TEXT,
    Activity_AvgHr INTEGER,
    Activity_Met REAL,
    Activity_Calories INTEGER,
    Activity_Weight REAL
);

-- Cardio_Counter is the running total of the duration within one workout.
CREATE TABLE Cardio_Target_WorkFile (
    Cardio_TraineeID INTEGER,
    Cardio_Date TEXT,
    Cardio_Time TEXT,
    Cardio_Type TEXT COLLATE NOCASE,
    Cardio_LastName TEXT COLLATE NOCASE,
    Cardio_FirstName TEXT COLLATE NOCASE,
    Cardio_ProgramName TEXT COLLATE NOCASE,
    Cardio_WorkOutName TEXT COLLATE NOCASE,
    Cardio_Name TEXT COLLATE NOCASE,
    Cardio_Duration REAL,
    Cardio_Intensity REAL,
    Cardio_Hr REAL,
    Cardio_Options TEXT,
    Cardio_Rest REAL,
    Cardio_Notes TEXT,
    Cardio_Lower INTEGER,
    Cardio_Upper INTEGER,
    Cardio_Counter INTEGER
);

-- History entries of a chronological run, read back ordered by date and time.
CREATE TABLE History_WorkFile (
    History_Date TEXT,
    History_Time TEXT,
    History_Memo TEXT
);

-- Occurrence numbers: every new scheduled or logged workout checks that its number is free.

CREATE INDEX idx_WorkOutSchedule_Schedule_Log ON WorkOutSchedule(Schedule_Log);
CREATE INDEX idx_CardioSchedule_CardioSchedule_Log ON CardioSchedule(CardioSchedule_Log);
CREATE INDEX idx_StretchingSchedule_StretchingSchedule_Log ON StretchingSchedule(StretchingSchedule_Log);
CREATE INDEX idx_ExersiseLog_Exersise_WorkOutId ON ExersiseLog(Exersise_WorkOutId);
CREATE INDEX idx_CardioLog_Cardio_WorkOutId ON CardioLog(Cardio_WorkOutId);
CREATE INDEX idx_StretchingLog_Stretching_WorkOutId ON StretchingLog(Stretching_WorkOutId);
