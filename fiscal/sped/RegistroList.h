#pragma once
// The owning list of a repeatable register and the lookup of a child's parent.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// An index outside a register list.
struct EListError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <class TRegistro>
class TRegistroList {
public:
  size_t Count() const { return FItens.size(); }
  bool Vazia() const { return FItens.empty(); }
  TRegistro& Items(size_t Indice) const {
    if (Indice >= FItens.size())
      throw EListError("Índice de lista fora dos limites (" +
                       std::to_string(static_cast<long long>(Indice)) + ")");
    return *FItens[Indice];
  }
  // Raises the index error of -1 when the list is empty.
  TRegistro& Ultimo() const { return Items(FItens.size() - 1); }
  TRegistro& New() { return *FItens.emplace_back(std::make_unique<TRegistro>()); }

  struct TIterador {
    typename std::vector<std::unique_ptr<TRegistro>>::const_iterator I;
    TRegistro& operator*() const { return **I; }
    TIterador& operator++() { return ++I, *this; }
    bool operator!=(const TIterador& Outro) const { return I != Outro.I; }
  };
  TIterador begin() const { return {FItens.begin()}; }
  TIterador end() const { return {FItens.end()}; }

private:
  std::vector<std::unique_ptr<TRegistro>> FItens;
};

// The last item of the parent list; with none, raises Excecao with the message
// "O registro <child> deve ser filho do registro <parent>, e não existe nenhum <parent> pai!".
template <class Excecao = std::runtime_error, class TRegistro>
TRegistro& RegistroPai(const TRegistroList<TRegistro>& Pais, std::string_view Filho,
                       std::string_view Pai) {
  if (Pais.Vazia())
    throw Excecao("O registro " + std::string(Filho) + " deve ser filho do registro " +
                  std::string(Pai) + ", e não existe nenhum " + std::string(Pai) + " pai!");
  return Pais.Ultimo();
}
