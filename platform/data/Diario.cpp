#include "platform/data/Diario.h"

#include <algorithm>

void TDiario::Anota(const std::shared_ptr<TTabela>& Tabela, const std::shared_ptr<TRegistro>& Registro,
                    size_t Posicao) {
  FEntradas.push_back({Tabela, Registro, Registro->NaTabela, Posicao, Registro->CopiaValores(),
                       Registro->Extra ? Registro->Extra->Originais : std::vector<TValor>{}, Registro->Status});
}

void TDiario::Restaura(TEntrada& E) {
  TRegistro& R = *E.Registro;
  if (R.NaTabela && !E.NaTabela) E.Tabela->Remove(R);
  if (!R.NaTabela && E.NaTabela) E.Tabela->Insere(E.Posicao, R);
  R.Atribui(std::move(E.Valores));
  R.Alteracoes().Originais = std::move(E.Originais);
  R.Status = E.Status;
}

void TDiario::Desfaz(int Tamanho) {
  while (static_cast<int>(FEntradas.size()) > Tamanho) {
    if (FEntradas.back().Registro) Restaura(FEntradas.back());
    FEntradas.pop_back();
  }
}

bool TDiario::DesfazNas(int Tamanho, const std::unordered_set<const TTabela*>& Alcance) {
  bool Desfez = false;
  for (size_t I = FEntradas.size(); I > static_cast<size_t>(std::max(Tamanho, 0)); --I) {
    TEntrada& E = FEntradas[I - 1];
    if (!E.Registro || !Alcance.count(E.Tabela.get())) continue;
    Restaura(E);
    E = TEntrada{};
    Desfez = true;
  }
  return Desfez;
}

void TDiario::ParaCada(int Desde, const std::function<void(const TTabela&, const TRegistro&)>& Acao) const {
  for (size_t I = static_cast<size_t>(std::max(Desde, 0)); I < FEntradas.size(); ++I)
    if (const TEntrada& E = FEntradas[I]; E.Registro) Acao(*E.Tabela, *E.Registro);
}
