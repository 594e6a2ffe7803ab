// The invoice title's apportionments by financial class, cost centre and
// area: their values over the title's total, the lines the history
// prescribes, and their checks at saving.
#include "forms/faturamento/CadNotaFiscalSaida.h"

#include <string>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/FuncoesApropriacao.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibServidor.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"

namespace {

// The posted lines' sum of a column (aggregate), rounded.
long double SomaLinhas(TKvClientDataSet& Linhas, const char* Agregado, int Casas) {
  return Arredonda(Casas, Linhas.FieldByName(Agregado).AsFloat());
}

// The title's template field of a list; none for the financial classes.
const char* CampoRateioDaLista(const std::string& Lista) {
  if (Lista == "ApropriacaoAreas") return "FK_RATEIOAREASEMPRESA";
  if (Lista == "ApropriacaoCentroCustos") return "FK_RATEIOCENTROCUSTO";
  return nullptr;
}

constexpr const char* ListasApropriacao[] = {"ApropriacaoClassFinanceira", "ApropriacaoAreas",
                                             "ApropriacaoCentroCustos"};

long double TotalApropriado(TKvClientDataSet& Linhas) {
  long double Total = 0;
  for (Linhas.First(); !Linhas.Eof(); Linhas.Next()) Total += Linhas.FieldByName("VALOR").AsFloat();
  Linhas.First();
  return Arredonda(2, Total);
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

bool UsaApropriacao(const char* Configuracao) { return CampoConfiguracaoLoja(Configuracao).AsString() == "S"; }

void Esvazia(TKvClientDataSet& Linhas) {
  if (!Linhas.Active()) return;
  while (!Linhas.IsEmpty()) {
    Linhas.First();
    Linhas.Delete();
  }
}

// The value of a new line from its percentage over the title and the lines
// posted before it: the line that reaches 100 % takes the rest.
long double ValorNovaLinha(TKvClientDataSet& Linhas, long double Titulo) {
  return CalculaValorApropriacao(Linhas.FieldByName("PERCENTUAL").AsFloat(), Titulo,
                                 SomaLinhas(Linhas, "CalcTotalRateio", 2), SomaLinhas(Linhas, "CalcTotalPercRateio", 6));
}

}  // namespace

void TCadNotaFiscalSaida::AplicaHistoricoTitulo(bool Trocado) {
  TKvClientDataSet& T = cdsTitulosReceber();
  auto H = DataSetAdHoc("select DESCRICAO, FK_CLASSFINANCEIRA, FK_CENTROCUSTO, FK_AREASEMPRESA, FK_RATEIOCENTROCUSTO,"
                        " FK_RATEIOAREASEMPRESA from HISTORICO where PK = :PK");
  H->Params.ParamByName("PK").Value = TValor::Inteiro32(T.FieldByName("FK_HISTORICOS").AsInteger());
  H->Abre();
  if (H->IsEmpty()) return;
  if (Trocado || T.FieldByName("DESCRICAOHISTORICO").AsString().empty())
    T.FieldByName("DESCRICAOHISTORICO").SetAsString(H->FieldByName("DESCRICAO").AsString());
  const int Classe = H->FieldByName("FK_CLASSFINANCEIRA").AsInteger();
  const int RateioCentroCusto = H->FieldByName("FK_RATEIOCENTROCUSTO").AsInteger();
  const int RateioAreas = H->FieldByName("FK_RATEIOAREASEMPRESA").AsInteger();
  if (Trocado) {
    if (Classe != 0) Esvazia(cdsApropriacaoClassFinanceira());
    if (RateioCentroCusto != 0) {
      Esvazia(cdsApropriacaoCentroCustos());
      T.FieldByName("FK_RATEIOCENTROCUSTO").Clear();
    }
    if (RateioAreas != 0) {
      Esvazia(cdsApropriacaoAreas());
      T.FieldByName("FK_RATEIOAREASEMPRESA").Clear();
    }
  }
  const long double Titulo = Arredonda(2, T.FieldByName("VALORTOTAL").AsFloat());
  const int ChaveTitulo = T.FieldByName("PK").AsInteger();
  const TDateTime Emissao = T.FieldByName("DATAEMISSAO").AsDateTime();
  const std::string Descricao = T.FieldByName("DESCRICAOHISTORICO").AsString();
  TKvClientDataSet& Classes = cdsApropriacaoClassFinanceira();
  if (UsaApropriacao("UtilizaClassFinanceira") && Classes.Active() && Classes.IsEmpty() && Classe != 0) {
    T.Post();
    Classes.Append();  // the new line takes the whole title (NovaLinhaApropriacao)
    Classes.FieldByName("FK_CLASSFINANCEIRA").SetAsInteger(Classe);
    Classes.Post();
    EditaTituloReceber();
  }
  const auto Aplica = [&](decltype(AplicaRateioAreas)& Rateio, const char* Configuracao, const char* CampoRateio,
                          int DoHistorico, const char* Padrao, TKvClientDataSet& Linhas) {
    TField& Campo = T.FieldByName(CampoRateio);
    if (!UsaApropriacao(Configuracao) || Campo.AsInteger() != 0) return;
    if (DoHistorico != 0) Campo.SetAsInteger(DoHistorico);
    Rateio(H->FieldByName(Padrao).AsInteger(), DoHistorico, ChaveTitulo, "FK_TITULOPAGARRECEBER", Linhas,
           [&] { return ValorNovaLinha(Linhas, Titulo); }, {}, Emissao, "C", Descricao);
  };
  Aplica(AplicaRateioCentroCusto, "UtilizaRateioCentroCusto", "FK_RATEIOCENTROCUSTO", RateioCentroCusto,
         "FK_CENTROCUSTO", cdsApropriacaoCentroCustos());
  Aplica(AplicaRateioAreas, "UtilizaRateioAreas", "FK_RATEIOAREASEMPRESA", RateioAreas, "FK_AREASEMPRESA",
         cdsApropriacaoAreas());
}

void TCadNotaFiscalSaida::LigaApropriacoes() {
  for (const char* Lista : ListasApropriacao) {
    TDetalhe& D = *Detalhe(Lista);
    auto* Valor = dynamic_cast<TKvDbEditNum*>(D.Controles.at("VALOR"));
    auto* Percentual = dynamic_cast<TKvDbEditNum*>(D.Controles.at("PERCENTUAL"));
    TKvClientDataSet& Linhas = D.DataSet;
    const std::string Nome = Lista;
    Valor->SetOnValida([this, Nome, Valor, &Linhas](TComponent*, bool& Valido) {
      Valor->AtualizaRegistro();
      const long double Total = Arredonda(2, OutrasLinhasApropriacao(Nome).Valor + Linhas.FieldByName("VALOR").AsFloat());
      if (Total <= Arredonda(2, cdsTitulosReceber().FieldByName("VALORTOTAL").AsFloat())) return;
      Mensagem("Total das Apropriações é maior que o Valor do Título", 1);
      Valido = false;
    });
    Percentual->SetOnValida([this, Nome, Percentual, &Linhas](TComponent*, bool& Valido) {
      Percentual->AtualizaRegistro();
      const long double Total =
          Arredonda(2, OutrasLinhasApropriacao(Nome).Percentual + Linhas.FieldByName("PERCENTUAL").AsFloat());
      if (Total <= 100) return;
      Mensagem("Total das Apropriações é maior que 100%", 1);
      Valido = false;
    });
  }
}

namespace {

// Hand changes to the lines of a list whose template was chosen, refused
// unless the store allows them.
bool ApropriacaoTravada(TKvClientDataSet& Titulo, const std::string& Lista, TKvCustomButtonDetalhe* Botao) {
  const char* Campo = CampoRateioDaLista(Lista);
  if (!Campo || CampoConfiguracaoLoja("AlteraRateioLancamento").AsString() == "S" ||
      Titulo.FieldByName(Campo).AsInteger() == 0)
    return false;
  Mensagem("Não poderá ser feita nenhum tipo de alteração nos Rateios", 2);
  Botao->InterrompeProcesso();
  return true;
}

}  // namespace

void TCadNotaFiscalSaida::IniciaInclusaoApropriacao(const std::string& Lista) {
  TDetalhe& D = *Detalhe(Lista);
  TKvCustomButtonDetalhe* Inclui = D.Barra->BotaoInclue();
  if (ApropriacaoTravada(cdsTitulosReceber(), Lista, Inclui)) return;
  if (SomaLinhas(D.DataSet, "CalcTotalRateio", 2) ==
      Arredonda(2, cdsTitulosReceber().FieldByName("VALORTOTAL").AsFloat())) {
    Mensagem("O Título já está totalmente Apropriado.", 2);
    Inclui->InterrompeProcesso();
  }
}

void TCadNotaFiscalSaida::IniciaAlteracaoApropriacao(const std::string& Lista) {
  TDetalhe& D = *Detalhe(Lista);
  if (ApropriacaoTravada(cdsTitulosReceber(), Lista, D.Barra->BotaoAltera())) return;
  FApropriacaoNaEntrada[Lista] = {Arredonda(6, D.DataSet.FieldByName("PERCENTUAL").AsFloat()),
                                  Arredonda(2, D.DataSet.FieldByName("VALOR").AsFloat())};
}

void TCadNotaFiscalSaida::ConfereExclusaoApropriacao(const std::string& Lista) {
  ApropriacaoTravada(cdsTitulosReceber(), Lista, Detalhe(Lista)->Barra->BotaoExclue());
}

void TCadNotaFiscalSaida::NovaLinhaApropriacao(const std::string& Lista) {
  TKvClientDataSet& Linhas = Detalhe(Lista)->DataSet;
  const TKvClientDataSet& T = cdsTitulosReceber();
  FApropriacaoNaEntrada[Lista] = {};
  Linhas.FieldByName("FK_TITULOPAGARRECEBER").SetAsInteger(T.FieldByName("PK").AsInteger());
  Linhas.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  Linhas.FieldByName("DATA").SetAsDateTime(T.FieldByName("DATAEMISSAO").AsDateTime());
  Linhas.FieldByName("DEBITOCREDITO").SetAsString("C");
  Linhas.FieldByName("DESCRICAOHISTORICO").SetAsString(T.FieldByName("DESCRICAOHISTORICO").AsString());
  Linhas.FieldByName("VALOR").SetAsFloat(static_cast<double>(
      Arredonda(2, T.FieldByName("VALORTOTAL").AsFloat() - SomaLinhas(Linhas, "CalcTotalRateio", 2))));
  Linhas.FieldByName("PERCENTUAL").SetAsFloat(
      static_cast<double>(Arredonda(6, 100 - SomaLinhas(Linhas, "CalcTotalPercRateio", 6))));
}

void TCadNotaFiscalSaida::LinhaApropriacaoGravada(const std::string& Lista) {
  TDetalhe& D = *Detalhe(Lista);
  if (SomaLinhas(D.DataSet, "CalcTotalRateio", 2) ==
      Arredonda(2, cdsTitulosReceber().FieldByName("VALORTOTAL").AsFloat()))
    D.Barra->BotaoGrava()->InterrompeProcesso();
}

// The sums of the list's other lines: the posted lines less this line as its
// change began (nothing for a new line, which the sums do not hold yet).
TCadNotaFiscalSaida::TApropriacaoNaEntrada TCadNotaFiscalSaida::OutrasLinhasApropriacao(const std::string& Lista) {
  TKvClientDataSet& Linhas = Detalhe(Lista)->DataSet;
  const TApropriacaoNaEntrada& Entrada = FApropriacaoNaEntrada[Lista];
  return {Arredonda(6, SomaLinhas(Linhas, "CalcTotalPercRateio", 6) - Entrada.Percentual),
          Arredonda(2, SomaLinhas(Linhas, "CalcTotalRateio", 2) - Entrada.Valor)};
}

void TCadNotaFiscalSaida::SaiValorApropriacao(const std::string& Lista) {
  TKvClientDataSet& Linhas = Detalhe(Lista)->DataSet;
  if (!Linhas.EmEdicao()) return;
  const TApropriacaoNaEntrada Outras = OutrasLinhasApropriacao(Lista);
  const TEditApropriacao Edit{FApropriacaoNaEntrada[Lista].Valor, Linhas.FieldByName("VALOR").AsFloat()};
  TField& Percentual = Linhas.FieldByName("PERCENTUAL");
  RecalculaPercentualApropriacao(Edit, Percentual, Arredonda(2, cdsTitulosReceber().FieldByName("VALORTOTAL").AsFloat()),
                                 Outras.Valor + Edit.Entrada, Outras.Percentual + Percentual.AsFloat());
}

void TCadNotaFiscalSaida::SaiPercentualApropriacao(const std::string& Lista) {
  TKvClientDataSet& Linhas = Detalhe(Lista)->DataSet;
  if (!Linhas.EmEdicao()) return;
  const TApropriacaoNaEntrada Outras = OutrasLinhasApropriacao(Lista);
  const TEditApropriacao Edit{FApropriacaoNaEntrada[Lista].Percentual, Linhas.FieldByName("PERCENTUAL").AsFloat()};
  TField& Valor = Linhas.FieldByName("VALOR");
  RecalculaValorApropriacao(Edit, Valor, Arredonda(2, cdsTitulosReceber().FieldByName("VALORTOTAL").AsFloat()),
                            Outras.Valor + Valor.AsFloat(), Outras.Percentual + Edit.Entrada);
}

void TCadNotaFiscalSaida::RecalculaApropriacoes() {
  const TKvClientDataSet& T = cdsTitulosReceber();
  if (!T.Active() || T.IsEmpty()) return;
  const long double Total = Arredonda(2, T.FieldByName("VALORTOTAL").AsFloat());
  for (TKvClientDataSet* D : {&cdsApropriacaoClassFinanceira(), &cdsApropriacaoCentroCustos(), &cdsApropriacaoAreas()})
    if (D->Active()) RecalculaValoresApropriacao(*D, Total);
}

bool TCadNotaFiscalSaida::ConfereApropriacoes() {
  const TKvClientDataSet& T = cdsTitulosReceber();
  if (!T.Active() || T.IsEmpty()) return true;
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
  for (const TConferenciaApropriacao& L : Listas) {
    const bool Vazia = !L.Linhas->Active() || L.Linhas->IsEmpty();
    const char* Recusa = nullptr;
    if (Vazia && CampoConfiguracaoLoja(L.Obrigatoria).AsString() == "S") Recusa = L.MensagemObrigatoria;
    else if (!Vazia && TotalApropriado(*L.Linhas) != Titulo) Recusa = L.MensagemTotal;
    if (!Recusa) continue;
    if (auto* Aba = dynamic_cast<TTabSheet*>(FindComponent(L.Pagina)))
      if (TPageControl* Paginas = Aba->PageControl()) Paginas->SetActivePage(Aba);
    if (auto* Inclui = dynamic_cast<TWinControl*>(FindComponent(L.Inclui)); Inclui && Inclui->CanFocus())
      FocusControl(Inclui);
    Mensagem(Recusa, 1);
    return false;
  }
  return true;
}
