// The invoice title's apportionments by financial class, cost centre and
// area: their values over the title's total and their checks at saving.
#include "forms/faturamento/CadNotaFiscalSaida.h"

#include <string>

#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/FuncoesApropriacao.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"

namespace {

long double TotalApropriado(TKvClientDataSet& Linhas) {
  long double Total = 0;
  for (Linhas.First(); !Linhas.Eof(); Linhas.Next()) Total += Linhas.FieldByName("VALOR").AsFloat();
  Linhas.First();
  return Arredonda(2, Total);
}

// One list's two checks: required when empty, its total equal to the title's.
struct TConferenciaApropriacao {
  TKvClientDataSet* Linhas;
  const char* Obrigatoria;
  const char* MensagemObrigatoria;
  const char* MensagemTotal;
};

}  // namespace

void TCadNotaFiscalSaida::RecalculaApropriacoes() {
  const TKvClientDataSet& T = cdsTitulosReceber();
  if (!T.Active() || T.IsEmpty()) return;
  const long double Total = Arredonda(2, T.FieldByName("VALORTOTAL").AsFloat());
  for (TKvClientDataSet* D : {&cdsApropriacaoClassFinanceira, &cdsApropriacaoCentroCustos, &cdsApropriacaoAreas})
    if (D->Active()) RecalculaValoresApropriacao(*D, Total);
}

bool TCadNotaFiscalSaida::ConfereApropriacoes() {
  const TKvClientDataSet& T = cdsTitulosReceber();
  if (!T.Active() || T.IsEmpty()) return true;
  const long double Titulo = Arredonda(2, T.FieldByName("VALORTOTAL").AsFloat());
  const TConferenciaApropriacao Listas[] = {
      {&cdsApropriacaoClassFinanceira, "ApropClassFinanObrigatorio",
       "Apropriações em Classificações Financeiras obrigatórias",
       "Total de Apropriações em Classificações Financeiras diferente do valor do Título"},
      {&cdsApropriacaoCentroCustos, "ApropCentroCustoObrigatorio", "Apropriações em Centro de Custo obrigatórias",
       "Total de Apropriações em Centro de Custos diferente do valor do Título"},
      {&cdsApropriacaoAreas, "ApropAreaObrigatorio", "Apropriações em Áreas obrigatórias",
       "Total de Apropriações em Áreas da Empresa diferente do valor do Título"},
  };
  for (const TConferenciaApropriacao& L : Listas) {
    const bool Vazia = !L.Linhas->Active() || L.Linhas->IsEmpty();
    const char* Recusa = nullptr;
    if (Vazia && CampoConfiguracaoLoja(L.Obrigatoria).AsString() == "S") Recusa = L.MensagemObrigatoria;
    else if (!Vazia && TotalApropriado(*L.Linhas) != Titulo) Recusa = L.MensagemTotal;
    if (!Recusa) continue;
    if (auto* Aba = dynamic_cast<TTabSheet*>(FindComponent("TSFinanceiro")))
      if (TPageControl* Paginas = Aba->PageControl()) Paginas->SetActivePage(Aba);
    Mensagem(Recusa, 1);
    return false;
  }
  return true;
}
