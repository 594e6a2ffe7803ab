#include "platform/data/Diario.h"

void TDiario::Anota(const std::shared_ptr<TTabela>& Tabela, const std::shared_ptr<TRegistro>& Registro,
                    size_t Posicao) {
  FEntradas.push_back({Tabela, Registro, Registro->NaTabela, Posicao, Registro->CopiaValores(),
                       Registro->Extra ? Registro->Extra->Originais : std::vector<TValor>{}, Registro->Status});
}

void TDiario::Desfaz(int Tamanho) {
  while (static_cast<int>(FEntradas.size()) > Tamanho) {
    TEntrada& E = FEntradas.back();
    TRegistro& R = *E.Registro;
    if (R.NaTabela && !E.NaTabela) E.Tabela->Remove(R);
    if (!R.NaTabela && E.NaTabela) E.Tabela->Insere(E.Posicao, R);
    R.Atribui(std::move(E.Valores));
    R.Alteracoes().Originais = std::move(E.Originais);
    R.Status = E.Status;
    FEntradas.pop_back();
  }
}
