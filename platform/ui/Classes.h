#pragma once
// Components: class name, Name unique under the owner, Owner freeing what it
// owns, Tag, free notification, the phases loading/loaded/destroying, and the
// published properties of each class reachable by name.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct EComponentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct EInvalidOperation : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TPersistent;

// Kinds of published properties, as the property helpers tell them apart.
enum class TTipoPropriedade { Logico, Inteiro, Cor, Texto, Objeto };

using TValorPropriedade = std::variant<bool, int64_t, std::string>;

struct TPropriedade {
  std::string Nome;
  TTipoPropriedade Tipo = TTipoPropriedade::Inteiro;
  std::function<TValorPropriedade(TPersistent&)> Le;           // not for Objeto
  std::function<void(TPersistent&, const TValorPropriedade&)> Grava;  // null: read-only
  std::function<TPersistent*(TPersistent&)> Objeto;             // for Objeto
};

// The published properties of one class; a class sees those of its bases too.
class TClasse {
public:
  TClasse(const char* Nome, const TClasse* Base, std::vector<TPropriedade> Propriedades = {});
  const char* Nome() const { return FNome.data(); }
  const TClasse* Base() const { return FBase; }
  // Case-insensitive, the class's own first, then its bases'.
  const TPropriedade* Procura(const std::string& Nome) const;
  bool DerivaDe(const std::string& NomeClasse) const;
  // This class or one of its bases is Base: the chain's entries compared, no name read.
  bool DerivaDe(const TClasse& Base) const {
    for (const TClasse* C = this; C; C = C->FBase)
      if (C == &Base) return true;
    return false;
  }

private:
  std::string_view FNome;  // of a literal: its size taken once
  const TClasse* FBase;
  std::vector<TPropriedade> FPropriedades;
};

class TPersistent {
public:
  virtual ~TPersistent() = default;
  virtual const TClasse& Classe() const;
  static const TClasse& ClasseEstatica();
  std::string ClassName() const { return Classe().Nome(); }
  bool InheritsFrom(const std::string& NomeClasse) const { return Classe().DerivaDe(NomeClasse); }
};

// Builders of property entries from a reader and a writer of the class.
namespace Propriedades {
template <class T>
TValorPropriedade ParaValor(const T& V) {
  if constexpr (std::is_same_v<T, bool>) return V;
  else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) return static_cast<int64_t>(V);
  else return std::string(V);
}

template <class T>
T DeValor(const TValorPropriedade& V) {
  if constexpr (std::is_same_v<T, bool>) {
    if (const auto* B = std::get_if<bool>(&V)) return *B;
    if (const auto* I = std::get_if<int64_t>(&V)) return *I != 0;
    throw EComponentError("Valor inválido para a propriedade");
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    if (const auto* I = std::get_if<int64_t>(&V)) return static_cast<T>(*I);
    if (const auto* B = std::get_if<bool>(&V)) return static_cast<T>(*B ? 1 : 0);
    throw EComponentError("Valor inválido para a propriedade");
  } else {
    if (const auto* S = std::get_if<std::string>(&V)) return *S;
    throw EComponentError("Valor inválido para a propriedade");
  }
}

template <class C, class T, class G>
TPropriedade Valor(const char* Nome, TTipoPropriedade Tipo, T (C::*Le)() const, void (C::*Grava)(G)) {
  TPropriedade P;
  P.Nome = Nome;
  P.Tipo = Tipo;
  P.Le = [Le](TPersistent& O) { return ParaValor((static_cast<C&>(O).*Le)()); };
  if (Grava)
    P.Grava = [Grava](TPersistent& O, const TValorPropriedade& V) {
      (static_cast<C&>(O).*Grava)(DeValor<std::decay_t<G>>(V));
    };
  return P;
}

template <class C, class T, class G>
TPropriedade Logico(const char* Nome, T (C::*Le)() const, void (C::*Grava)(G)) {
  return Valor(Nome, TTipoPropriedade::Logico, Le, Grava);
}
template <class C, class T, class G>
TPropriedade Inteiro(const char* Nome, T (C::*Le)() const, void (C::*Grava)(G)) {
  return Valor(Nome, TTipoPropriedade::Inteiro, Le, Grava);
}
template <class C, class T, class G>
TPropriedade Cor(const char* Nome, T (C::*Le)() const, void (C::*Grava)(G)) {
  return Valor(Nome, TTipoPropriedade::Cor, Le, Grava);
}
template <class C, class T, class G>
TPropriedade Texto(const char* Nome, T (C::*Le)() const, void (C::*Grava)(G)) {
  return Valor(Nome, TTipoPropriedade::Texto, Le, Grava);
}
template <class C, class T>
TPropriedade SoLeitura(const char* Nome, TTipoPropriedade Tipo, T (C::*Le)() const) {
  TPropriedade P;
  P.Nome = Nome;
  P.Tipo = Tipo;
  P.Le = [Le](TPersistent& O) { return ParaValor((static_cast<C&>(O).*Le)()); };
  return P;
}
template <class C, class O>
TPropriedade Objeto(const char* Nome, O* (C::*Le)() const) {
  TPropriedade P;
  P.Nome = Nome;
  P.Tipo = TTipoPropriedade::Objeto;
  P.Objeto = [Le](TPersistent& Obj) -> TPersistent* { return (static_cast<C&>(Obj).*Le)(); };
  return P;
}
}  // namespace Propriedades

// Declares the class's own entry of the registry.
#define KV_CLASSE                                      \
public:                                                \
  const TClasse& Classe() const override;              \
  static const TClasse& ClasseEstatica();              \
                                                       \
private:

// Defines the entry: the class, its base and its own published properties.
#define KV_DEFINE_CLASSE(Classe_, Base_, ...)                                  \
  const TClasse& Classe_::ClasseEstatica() {                                   \
    using namespace Propriedades;                                              \
    static const TClasse C(#Classe_, &Base_::ClasseEstatica(), {__VA_ARGS__}); \
    return C;                                                                  \
  }                                                                            \
  const TClasse& Classe_::Classe() const { return ClasseEstatica(); }

enum class TOperacao { opInsert, opRemove };

class TComponent : public TPersistent {
  KV_CLASSE
public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const std::string& Name() const { return FName; }
  // Unique under the owner, without regard to case; raises EComponentError.
  void SetName(const std::string& Valor);
  TComponent* Owner() const { return FOwner; }
  int64_t Tag() const { return FTag; }
  void SetTag(int64_t Valor) { FTag = Valor; }

  const std::vector<TComponent*>& Components() const { return FComponents; }
  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  TComponent* FindComponent(const std::string& Nome) const;
  void InsertComponent(TComponent* Componente);
  void RemoveComponent(TComponent* Componente);

  // Asks to be told (opRemove) when Componente is destroyed, though not its owner.
  void FreeNotification(TComponent* Componente);
  void RemoveFreeNotification(TComponent* Componente);

  bool Loading() const { return FLoading; }
  bool Destroying() const { return FDestroying; }
  // The end of building: every owned component, then this one, is told.
  void FinalizaCarga();

protected:
  virtual void Notification(TComponent* Componente, TOperacao Operacao);
  virtual void Loaded() {}
  // Frees the owned components, the last first.
  void DestroyComponents();
  void MarcaDestruindo() { FDestroying = true; }

private:
  void ValidaNome(const std::string& Nome, const TComponent* Dono) const;
  std::string FName;
  TComponent* FOwner = nullptr;
  int64_t FTag = 0;
  std::vector<TComponent*> FComponents;
  std::vector<TComponent*> FNotificados;
  bool FLoading = true;
  bool FDestroying = false;
};

// Walks a dotted path ("Kovra.UsaCorFoco") to the object and the property
// that the last name designates; null when any step is missing.
struct TCaminhoPropriedade {
  TPersistent* Objeto = nullptr;
  const TPropriedade* Propriedade = nullptr;
};
TCaminhoPropriedade ProcuraCaminhoPropriedade(TPersistent& Objeto, const std::string& Caminho);
