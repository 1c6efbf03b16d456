// The classes whose slots doseplan connects by name.
#ifdef __CLING__
#pragma link off all globals;
#pragma link off all classes;
#pragma link off all functions;

#pragma link C++ class ProfilePlotter+;
#pragma link C++ class PlanWindow+;
#pragma link C++ class PlanEvaluation+;
#endif
