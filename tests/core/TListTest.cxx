/*
 * Checks that a list keeps its order and the option stored with an object, and that an owning list
 * deletes its objects on Clear().
 */
#include "TList.h"
#include "TNamed.h"

#include <gtest/gtest.h>

#include <vector>

TEST(TList, KeepsOrderOptionsAndFindsByName)
{
   TList list;
   TNamed a("a", ""), b("b", ""), c("c", "");
   list.Add(&a, "hist");
   list.Add(&b, "same");
   list.AddFirst(&c);
   EXPECT_EQ(list.GetSize(), 3);
   EXPECT_EQ(list.First(), &c);
   EXPECT_EQ(list.FindObject("b"), &b);
   EXPECT_EQ(list.FindObject("zz"), nullptr);
   EXPECT_STREQ(list.GetOptionOf(&b), "same");
   // AddFirst put c ahead, so a moved from 0 to 1.
   EXPECT_EQ(list.IndexOf(&a), 1);

   std::vector<TObject *> seen;
   for (TObject *obj : list) seen.push_back(obj);
   EXPECT_EQ(seen, (std::vector<TObject *>{&c, &a, &b}));

   // The iterator's option is that of the object next() returned last: first c, then a with
   // "hist".
   TIter next(&list);
   next();
   next();
   EXPECT_STREQ(next.GetOption(), "hist");

   EXPECT_EQ(list.Remove(&a), &a);
   EXPECT_EQ(list.Remove(&a), nullptr);
   list.Clear();
   EXPECT_EQ(list.GetSize(), 0);
}

TEST(TList, OwnerDeletesOnClear)
{
   // Static, because a local class cannot use the function's automatic variables.
   static int deleted = 0;
   struct Counted : TObject {
      ~Counted() override { ++deleted; }
   };
   TList list;
   list.SetOwner();
   list.Add(new Counted);
   list.Add(new Counted);
   list.Clear();
   EXPECT_EQ(deleted, 2);
}
