// The outgoing invoice's own uses of its title's apportionment lists: the
// customer's cost centre, and the lists' checks at saving.
#include "forms/faturamento/CadNotaFiscalSaida.h"

#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/FuncoesApropriacao.h"
#include "platform/base/Decimal.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"

namespace {

// The rows are summed as decimals and become a long double only once the total has two places, so
// cents gather no binary error on the way. Rows of 33.33, 33.33 and 33.34 give 100.00. The walk
// moves the list's cursor and leaves it on the first row.
long double TotalApropriado(TKvClientDataSet& Linhas) {
  TDecimal Total;
  for (Linhas.First(); !Linhas.Eof(); Linhas.Next()) Total += Linhas.FieldByName("VALOR").AsBCD();
  Linhas.First();
  return Total.ComEscala(2).ParaReal();
}

// One list's two checks: required when empty, its total equal to the title's.
struct TConferenciaApropriacao {
  TKvClientDataSet* Linhas;
  const char* Pagina;
  const char* Inclui;  // the include button focused on a refusal
  const char* Obrigatoria;
  const char* MensagemObrigatoria;
  const char* MensagemTotal;
};

}  // namespace

// The line of 100 % a cost centre alone gives, without a template.
void TCadNotaFiscalSaida::AplicaCentroCustoCliente(int CentroCusto) {
  const TKvClientDataSet& Linhas = cdsApropriacaoCentroCustos();
  // Only an open and still empty list takes the line, so an apportionment already there is kept. A
  // CentroCusto of 0 stands for none.
  if (CentroCusto != 0 && Linhas.Active() && Linhas.IsEmpty())
    Apropriacoes.AplicaModelo(AplicaRateioCentroCusto, CentroCusto, 0, "ApropriacaoCentroCustos");
}

bool TCadNotaFiscalSaida::ConfereApropriacoes() {
  const TKvClientDataSet& T = cdsTitulosReceber();
  // Without a title there is no value to compare with, so the lists do not hold the save.
  if (!T.Active() || T.IsEmpty()) return true;
  // Rounded to two places, the scale TotalApropriado also gives, because the two are compared for
  // equality below.
  const long double Titulo = Arredonda(2, T.FieldByName("VALORTOTAL").AsFloat());
  const TConferenciaApropriacao Listas[] = {
      {&cdsApropriacaoClassFinanceira(), "TSApropClassFinanceira", "BtnInclueApropriacaoClassFinanceira",
       "ApropClassFinanObrigatorio",
       "Apropriações em Classificações Financeiras obrigatórias",
       "Total de Apropriações em Classificações Financeiras diferente do valor do Título"},
      {&cdsApropriacaoCentroCustos(), "TSApropCentroCusto", "BtnInclueApropriacaoCentroCustos",
       "ApropCentroCustoObrigatorio", "Apropriações em Centro de Custo obrigatórias",
       "Total de Apropriações em Centro de Custos diferente do valor do Título"},
      {&cdsApropriacaoAreas(), "TSApropAreas", "BtnInclueApropriacaoAreas", "ApropAreaObrigatorio", "Apropriações em Áreas obrigatórias",
       "Total de Apropriações em Áreas da Empresa diferente do valor do Título"},
  };
  // The first list refused ends the check, so the order of the table decides which message the
  // user sees.
  for (const TConferenciaApropriacao& L : Listas) {
    // A list that was never opened counts as empty, and its rows are not asked for.
    const bool Vazia = !L.Linhas->Active() || L.Linhas->IsEmpty();
    const char* Recusa = nullptr;
    // The setting matters only for an empty list. One with rows must match the title even when it
    // is not required: for a title of 100.00, rows of 60.00 and 30.00 are refused, while no rows
    // pass unless the setting is "S".
    if (Vazia && CampoConfiguracaoLoja(L.Obrigatoria).AsString() == "S") Recusa = L.MensagemObrigatoria;
    else if (!Vazia && TotalApropriado(*L.Linhas) != Titulo) Recusa = L.MensagemTotal;
    if (!Recusa) continue;
    // The page comes to the front before its button is asked whether it can take the focus. A page
    // or button not found is skipped, and the message still appears.
    if (auto* Aba = dynamic_cast<TTabSheet*>(FindComponent(L.Pagina)))
      if (TPageControl* Paginas = Aba->PageControl()) Paginas->SetActivePage(Aba);
    if (auto* Inclui = dynamic_cast<TWinControl*>(FindComponent(L.Inclui)); Inclui && Inclui->CanFocus())
      FocusControl(Inclui);
    Mensagem(Recusa, 1);
    return false;
  }
  return true;
}
