/*
 * Binds repositories in a dependency injection container and checks what they are given when
 * resolved. The fixture supplies a disposer and a container; tests add scopes and repositories to
 * it or to a child container. They cover whose scopes the elements use, a repository with an
 * extended interface, and the errors for missing bindings.
 */
#include "repositories/repository_bindings.h"

#include <gmock/gmock.h>

#include "platform/base/guid.h"
#include "support/loop_test.h"

namespace homeroom {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Guid Anna{0, 1};

struct Timetable {};

struct IPupil {
    virtual ~IPupil() = default;
};

struct PupilDeps {
    Timetable& _timetable;
};

// Keeps the scope it was made with, so that a test can compare it with the one the scope
// repository hands out.
struct Pupil final : IPupil {
    using Deps = PupilDeps;
    Pupil(Deps, Guid, IDisposer& disposer) : Scope(disposer) {}
    IDisposer& Scope;
};

class IPupilRepository : public ILazyRepository<Guid, IPupil> {};
class ISeatRepository : public IManagedRepository<Guid, int> {};

class IRegister : public ILazyRepository<Guid, int> {
public:
    virtual int SeatsTaken() const = 0;
};

struct RegisterDeps {
    IDisposerRepository<Guid>& _scopes;
};

// The base `LazyRepository` is built before `RegisterDeps`, so it takes the scopes from the
// parameter. The factory runs later, when an element is asked for: with none stored, it makes 0 +
// 1 = 1.
class Register final : public LazyRepository<Guid, int, IRegister>, private RegisterDeps {
public:
    using Deps = RegisterDeps;
    explicit Register(Deps deps)
        : LazyRepository(deps._scopes, [this](Guid, IDisposer&) { return std::make_shared<int>(SeatsTaken() + 1); }),
          Deps(deps) {}

    int SeatsTaken() const override { return Elements().Count(); }
};

class RepositoryBindings : public LoopTest {
protected:
    RepositoryBindings() {
        _container.BindInstance(_disposer).As<IDisposer>();
        _container.Bind<Timetable>();
    }
    // Ends the scopes while the container still exists.
    ~RepositoryBindings() override { _disposer.Dispose(); }

    rx::CompositeDisposable _disposer;
    di::Container _container;
};

TEST_F(RepositoryBindings, RepositoriesShareTheScopesOfTheContainerThatBindsThem) {
    BindDisposerRepository<Guid>(_container);
    rx::CompositeDisposable childDisposer;
    di::Container child(&_container);
    child.BindInstance(childDisposer).As<IDisposer>();
    BindLazyRepository<IPupilRepository, Pupil>(child);
    BindManagedAddOnlyRepository<ISeatRepository>(child);
    auto& pupils = child.Resolve<IPupilRepository>();
    auto& seats = child.Resolve<ISeatRepository>();

    const auto& pupil = static_cast<Pupil&>(pupils.ByIdOrCreate(Anna));
    seats.Add(Anna, std::make_shared<int>(4));
    // The scopes were bound in the parent container, so ending the child's disposer must leave the
    // pupil alive for the next check. Disposing the parent's disposer then removes both elements.
    childDisposer.Dispose();
    EXPECT_EQ(&pupil.Scope, &_container.Resolve<IDisposerRepository<Guid>>().DisposerById(Anna));

    _disposer.Dispose();
    EXPECT_FALSE(pupils.Contains(Anna));
    EXPECT_FALSE(seats.Contains(Anna));
}

TEST_F(RepositoryBindings, ADerivedRepositoryAddsOperationsOfItsOwn) {
    BindDisposerRepository<Guid>(_container);
    _container.Bind<Register>().As<IRegister>();
    auto& seats = _container.Resolve<IRegister>();

    EXPECT_EQ(seats.ByIdOrCreate(Anna), 1);
    EXPECT_EQ(seats.SeatsTaken(), 1);
}

// Binding succeeds without scopes or a factory; resolving is what fails. The same lambda is used
// twice: once the scopes are bound, the failed resolve is tried afresh and gets as far as the
// missing factory.
TEST_F(RepositoryBindings, MissingScopesAreExplainedBeforeAMissingFactory) {
    BindManagedRepository<ISeatRepository>(_container);
    const auto resolve = [&] { _container.Resolve<ISeatRepository>(); };

    EXPECT_THAT(resolve, ThrowsMessage<CommonRepositoriesException>(
                             HasSubstr("repository of type 'IDisposerRepository' for IDs (TId) of type 'Guid'. Hint: "
                                       "Use BindDisposerRepository")));

    BindDisposerRepository<Guid>(_container);
    EXPECT_THAT(
        resolve,
        ThrowsMessage<CommonRepositoriesException>(HasSubstr(
            "factory of type 'IElementFactory' for IDs (TId) of type 'Guid' and Elements (TElement) of type 'int'")));
}

}  // namespace
}  // namespace homeroom
