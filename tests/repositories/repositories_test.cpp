/*
 * Checks when scopes and elements kept by id begin and end. Scopes belong to a parent disposer,
 * and the lazy and managed repositories hang their elements on those scopes, so ending an id's
 * scope takes its elements out of both. The tests put callbacks into scopes that write to a shared
 * list of notes, then compare that list with the expected order. The fixture's tests run once for
 * each of two storage kinds, with the same results expected.
 */
#include <gmock/gmock.h>

#include "platform/base/guid.h"
#include "repositories/collection.h"
#include "repositories/lazy_repository.h"
#include "repositories/managed_repository.h"
#include "support/loop_test.h"

namespace homeroom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

constexpr Guid A{0, 1};
constexpr Guid B{0, 2};
constexpr Guid C{0, 3};

struct Pupil {
    Guid Id;
};

class Repositories : public LoopTest, public testing::WithParamInterface<RepositoryImplCollectionKind> {
protected:
    // Runs before the members are destroyed, so that callbacks left in open scopes can still write
    // to `_notes`.
    ~Repositories() override { _parent.Dispose(); }

    // Asking for the scope makes it if the id has none, so a call also adds the id to
    // `_scopes.Ids()`.
    void OnEnd(Guid id, std::function<void()> action) {
        rx::Disposable::Create(std::move(action)).AddTo(_scopes.DisposerById(id));
    }

    void NoteEnd(Guid id, const std::string& note) {
        OnEnd(id, [this, note] { _notes.push_back(note); });
    }

    // The note goes into the scope before the element is returned, hence ahead of whatever the
    // repository adds to the scope afterwards.
    std::shared_ptr<Pupil> MakePupil(Guid id, IDisposer& scope) {
        rx::Disposable::Create([this] { _notes.emplace_back("own item"); }).AddTo(scope);
        return std::make_shared<Pupil>(id);
    }

    std::vector<std::string> _notes;
    // Members are built in this order: the scopes need the parent and the details, and both
    // repositories need the scopes.
    rx::CompositeDisposable _parent;
    RepositoryImplDetails _details{GetParam()};
    DisposerRepository<Guid> _scopes{_parent, _details};
    LazyRepository<Guid, Pupil> _lazy{_scopes, std::bind_front(&Repositories::MakePupil, this), _details};
    ManagedRepository<Guid, Pupil> _managed{_scopes, std::bind_front(&Repositories::MakePupil, this), _details};
};

INSTANTIATE_TEST_SUITE_P(Storage, Repositories,
                         testing::Values(RepositoryImplCollectionKind::List, RepositoryImplCollectionKind::Dictionary),
                         [](const auto& info) {
                             // Any kind other than List is called "Dictionary" here, so a further
                             // kind needs a name of its own, as test names must differ.
                             return info.param == RepositoryImplCollectionKind::List ? "List" : "Dictionary";
                         });

TEST_P(Repositories, AnIdKeepsItsScopeUntilItIsRemoved) {
    IDisposer& first = _scopes.DisposerById(A);
    _scopes.DisposerById(B);
    EXPECT_EQ(&_scopes.DisposerById(A), &first);

    EXPECT_TRUE(_scopes.RemoveAndDispose(A));
    EXPECT_FALSE(_scopes.RemoveAndDispose(A));
    // What is added to an ended scope is disposed at once. The old reference is still used here,
    // so removal must not free the scope immediately.
    EXPECT_TRUE(rx::Disposable::Create([] {}).AddTo(first).IsDisposed());

    EXPECT_NE(&_scopes.DisposerById(A), &first);
    // A was removed and made anew, so it now comes after B.
    EXPECT_THAT(_scopes.Ids().Items(), ElementsAre(B, A));
}

// The id leaves first, then the scope's contents end in the order they were added. Creating the
// element puts "own item" and then its removal between "earlier" and "later". "stale" would mean
// that the removal was announced while the element could still be found.
TEST_P(Repositories, AScopeEndsInTheOrderInWhichItWasFilled) {
    _scopes.Ids().ObserveRemove().Subscribe([&] { _notes.emplace_back("id"); }).AddTo(_parent);
    _lazy.Elements()
        .ObserveRemove()
        .Subscribe([&] { _notes.emplace_back(_lazy.Contains(A) ? "stale" : "element"); })
        .AddTo(_parent);
    NoteEnd(A, "earlier");
    _lazy.ByIdOrCreate(A);
    NoteEnd(A, "later");

    _scopes.RemoveAndDispose(A);

    EXPECT_THAT(_notes, ElementsAre("id", "earlier", "own item", "element", "later"));
}

// C is newest and ends first, and its callback ends A on the way, so B comes last. A must not be
// ended again when its own turn would come: "a" appears once.
TEST_P(Repositories, TheParentEndsEveryScopeNewestFirstEvenIfOneEndsAnother) {
    NoteEnd(A, "a");
    NoteEnd(B, "b");
    NoteEnd(C, "c");
    OnEnd(C, [&] { _scopes.RemoveAndDispose(A); });

    _parent.Dispose();

    EXPECT_THAT(_notes, ElementsAre("c", "a", "b"));
    EXPECT_TRUE(_scopes.Ids().IsEmpty());
}

// The element's scope has already ended, so its "own item" note is written during creation, and
// neither the id nor the element is stored.
TEST_P(Repositories, AfterTheEndAnElementIsHandedOutButNotKept) {
    _parent.Dispose();

    EXPECT_EQ(_lazy.ByIdOrCreate(A).Id, A);

    EXPECT_THAT(_notes, ElementsAre("own item"));
    EXPECT_FALSE(_lazy.Contains(A));
    EXPECT_TRUE(_lazy.Elements().IsEmpty());
    EXPECT_TRUE(_scopes.Ids().IsEmpty());
}

// Ending A makes a scope for B while everything is being disposed. The exception names B, whose
// scope stays open, so its note is not written.
TEST_P(Repositories, ScopesMadeDuringDisposeAllAreReportedAndStayAlive) {
    OnEnd(A, [&] { NoteEnd(B, "b"); });

    EXPECT_THAT([&] { _scopes.DisposeAll(); },
                ThrowsMessage<CommonRepositoriesException>(StrEq("Unexpected error: _ids.Count > 0: " + B.ToString())));
    EXPECT_THAT(_scopes.Ids().Items(), ElementsAre(B));
    EXPECT_THAT(_notes, IsEmpty());
}

// The same late scope is ended here too, since its parent is gone. The error is collected by the
// loop test instead of being thrown out of `Dispose`.
TEST_P(Repositories, NoScopeOutlivesTheParent) {
    OnEnd(A, [&] { NoteEnd(B, "b"); });

    _parent.Dispose();

    EXPECT_THAT(_notes, ElementsAre("b"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("_ids.Count > 0")));
}

TEST_P(Repositories, ALazyElementIsMadeOncePerScope) {
    EXPECT_FALSE(_lazy.Contains(A));
    EXPECT_TRUE(_scopes.Ids().IsEmpty());
    // Asks for the element again while its arrival is being announced. It must already be stored
    // by then, or a second one would be made.
    _lazy.Elements().ObserveAdd().Subscribe([&] { _lazy.ByIdOrCreate(A); }).AddTo(_parent);

    const Pupil& first = _lazy.ByIdOrCreate(A);
    EXPECT_EQ(&_lazy.ByIdOrCreate(A), &first);
    EXPECT_EQ(_lazy.Elements().Count(), 1);

    _scopes.RemoveAndDispose(A);
    EXPECT_NE(&_lazy.ByIdOrCreate(A), &first);
}

// Unlike the lazy repository, looking up a missing id throws and makes nothing. The refused calls
// leave the first element in place.
TEST_P(Repositories, AManagedRepositoryRefusesMissingAndDuplicateIds) {
    const Pupil& first = _managed.Create(A);

    EXPECT_THAT([&] { _managed.Create(A); },
                ThrowsMessage<CommonRepositoriesException>(HasSubstr("already contained id [Guid]: " + A.ToString())));
    EXPECT_THROW(_managed.Add(A, std::make_shared<Pupil>()), CommonRepositoriesException);
    EXPECT_THAT([&] { _managed.ById(B); },
                ThrowsMessage<CommonRepositoriesException>(HasSubstr("didn't contain id [Guid]: " + B.ToString())));
    EXPECT_EQ(&_managed.ById(A), &first);
    EXPECT_EQ(_managed.Elements().Count(), 1);
}

TEST_P(Repositories, WithoutAFactoryCreateFailsBeforeItMakesAScope) {
    ManagedRepository<Guid, Pupil> addOnly(_scopes);

    EXPECT_THROW(addOnly.Create(A), InvalidOperationException);
    EXPECT_TRUE(_scopes.Ids().IsEmpty());
}

// The handler removes the element while `Add` is still announcing it. The test gives up its own
// pointer, so the weak one shows that the element is held until the loop steps.
TEST_P(Repositories, AnElementRemovedFromInsideACallbackLivesToTheEndOfTheFrame) {
    _managed.Elements().ObserveAdd().Subscribe([&] { _scopes.RemoveAndDispose(A); }).AddTo(_parent);
    auto pupil = std::make_shared<Pupil>(A);
    const std::weak_ptr<Pupil> watched = pupil;

    _managed.Add(A, std::move(pupil));
    EXPECT_FALSE(_managed.Contains(A));
    EXPECT_TRUE(_managed.Elements().IsEmpty());
    EXPECT_FALSE(watched.expired());

    Loop::Current().Step();
    EXPECT_TRUE(watched.expired());
}

// A collection has no scopes: elements leave through `Remove`, which throws for a missing id,
// where `RemoveAndDispose` returns false.
TEST_P(Repositories, ACollectionKeepsElementsUntilTheyAreRemoved) {
    Collection<Guid, Pupil> collection(_details);
    collection.Add(A, std::make_shared<Pupil>(A));
    collection.Add(B, std::make_shared<Pupil>(B));
    EXPECT_THROW(collection.Add(A, std::make_shared<Pupil>()), CommonRepositoriesException);

    collection.Remove(A);

    EXPECT_THROW(collection.Remove(A), CommonRepositoriesException);
    ASSERT_EQ(collection.Elements().Count(), 1);
    EXPECT_EQ(collection.Elements()[0].get(), &collection.ById(B));
}

}  // namespace
}  // namespace homeroom
