/*
 * Copies, compares, renames and prints objects through their name and title.
 */
#include "TNamed.h"

#include <cstring>
#include <iostream>

TObject *TNamed::Clone(const char *newname) const
{
   // The copy takes over the status bits too; a null or empty newname keeps the old name.
   TNamed *named = new TNamed(*this);
   if (newname && std::strlen(newname)) named->SetName(newname);
   return named;
}

Int_t TNamed::Compare(const TObject *obj) const
{
   // Only names are compared, and obj must not be null.
   if (this == obj) return 0;
   return fName.CompareTo(obj->GetName());
}

void TNamed::SetNameTitle(const char *name, const char *title)
{
   fName = name;
   fTitle = title;
}

void TNamed::Print(Option_t *) const
{
   std::cout << "OBJ: " << ClassName() << "\t" << GetName() << "\t" << GetTitle() << std::endl;
}
