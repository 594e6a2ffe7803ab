// The invoice title's apportionments by financial class, cost centre and
// area: their values over the title's total, the lines the history
// prescribes, and their checks at saving.
#include "forms/faturamento/CadNotaFiscalSaida.h"

#include <stdexcept>
#include <string>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/FuncoesApropriacao.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/forms/SelAreaEmpresa.h"
#include "forms/comum/Lookups.h"
#include "platform/base/Decimal.h"
#include "platform/base/Texto.h"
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

// A list's line lookup (its target field) and the line's columns of the
// target's code and description.
struct TAlvoApropriacao {
  const char* Lista;
  const char* Campo;
  const char* Codigo;
  const char* Descricao;
  bool RecusaTituloGrupo;  // a class that heads a group is refused
  bool ArvoreAreas;        // the query button opens the tree of the areas
};

constexpr TAlvoApropriacao AlvosApropriacao[] = {
    {"ApropriacaoClassFinanceira", "FK_CLASSFINANCEIRA", "CODIGOCLASSIFICACAO", "DESCRICAOCLASSIFICACAO", true, false},
    {"ApropriacaoAreas", "FK_AREAS", "CODIGOAREAS", "DESCRICAOAREAS", false, true},
    {"ApropriacaoCentroCustos", "FK_CENTROCUSTO", "CODIGOCENTROCUSTO", "DESCRICAOCENTROCUSTO", false, false},
};

const TAlvoApropriacao& AlvoDaLista(const std::string& Lista) {
  for (const TAlvoApropriacao& A : AlvosApropriacao)
    if (Lista == A.Lista) return A;
  throw std::logic_error("Lista de apropriação desconhecida: " + Lista);
}

TKvDbLookupComboBox& LookupDaLinha(TTelaGenerica::TDetalhe& D, const TAlvoApropriacao& A) {
  return dynamic_cast<TKvDbLookupComboBox&>(*D.Controles.at(A.Campo));
}

// The row the line's lookup shows gives the line being edited its code and description.
void MostraAlvoNaLinha(TKvClientDataSet& Linhas, TKvDbLookupComboBox& Lookup, const TAlvoApropriacao& A) {
  TKvClientDataSet& Linha = Lookup.Dados();
  if (!Linhas.EmEdicao() || !Linha.Active() || Linha.IsEmpty() ||
      Linha.FieldByName(Lookup.KeyField()).AsInteger() != Linhas.FieldByName(A.Campo).AsInteger())
    return;
  Linhas.FieldByName(A.Codigo).SetAsString(Linha.FieldByName(Lookup.KeyFieldDisplay()).AsString());
  Linhas.FieldByName(A.Descricao).SetAsString(Linha.FieldByName(Lookup.KeyFieldAssociado).AsString());
}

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

// A template (without one, the default alone) applied to a list of the
// title: its lines dated, described and valued as the title's, each shown
// in the line's lookup as it is filled.
void AplicaModeloNaLista(TCadNotaFiscalSaida& Tela, decltype(AplicaRateioAreas)& Aplica, int Padrao, int Modelo,
                         const std::string& Lista) {
  const TKvClientDataSet& T = Tela.cdsTitulosReceber();
  TTelaGenerica::TDetalhe& D = *Tela.Detalhe(Lista);
  TKvDbLookupComboBox& Alvo = LookupDaLinha(D, AlvoDaLista(Lista));
  const long double Titulo = Arredonda(2, T.FieldByName("VALORTOTAL").AsFloat());
  Aplica(Padrao, Modelo, T.FieldByName("PK").AsInteger(), "FK_TITULOPAGARRECEBER", D.DataSet,
         [&D, Titulo] { return ValorNovaLinha(D.DataSet, Titulo); }, [&Alvo] { Alvo.AtualizaExibicao(); },
         T.FieldByName("DATAEMISSAO").AsDateTime(), "C", T.FieldByName("DESCRICAOHISTORICO").AsString());
}

}  // namespace

void TCadNotaFiscalSaida::AplicaHistoricoTitulo(bool Trocado) {
  TKvClientDataSet& T = cdsTitulosReceber();
  auto H = ConsultaTela("Faturamento.Historico");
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
  TKvClientDataSet& Classes = cdsApropriacaoClassFinanceira();
  if (UsaApropriacao("UtilizaClassFinanceira") && Classes.Active() && Classes.IsEmpty() && Classe != 0) {
    T.Post();
    Classes.Append();  // the new line takes the whole title (NovaLinhaApropriacao)
    Classes.FieldByName("FK_CLASSFINANCEIRA").SetAsInteger(Classe);
    LookupDaLinha(*Detalhe("ApropriacaoClassFinanceira"), AlvosApropriacao[0]).AtualizaExibicao();
    Classes.Post();
    EditaTituloReceber();
  }
  const auto Aplica = [&](decltype(AplicaRateioAreas)& Rateio, const char* Configuracao, const char* CampoRateio,
                          int DoHistorico, const char* Padrao, const char* Lista) {
    TField& Campo = T.FieldByName(CampoRateio);
    if (!UsaApropriacao(Configuracao) || Campo.AsInteger() != 0) return;
    if (DoHistorico != 0) Campo.SetAsInteger(DoHistorico);
    AplicaModeloNaLista(*this, Rateio, H->FieldByName(Padrao).AsInteger(), DoHistorico, Lista);
  };
  Aplica(AplicaRateioCentroCusto, "UtilizaRateioCentroCusto", "FK_RATEIOCENTROCUSTO", RateioCentroCusto,
         "FK_CENTROCUSTO", "ApropriacaoCentroCustos");
  Aplica(AplicaRateioAreas, "UtilizaRateioAreas", "FK_RATEIOAREASEMPRESA", RateioAreas, "FK_AREASEMPRESA",
         "ApropriacaoAreas");
}

void TCadNotaFiscalSaida::EntraRateioAreas() {
  const TKvClientDataSet& T = cdsTitulosReceber();
  FRateioAreasNaEntrada = T.Active() ? T.FieldByName("FK_RATEIOAREASEMPRESA").AsInteger() : 0;
}

void TCadNotaFiscalSaida::SaiRateioAreas() {
  TKvClientDataSet& T = cdsTitulosReceber();
  if (!T.EmEdicao()) return;
  TField& Campo = T.FieldByName("FK_RATEIOAREASEMPRESA");
  const int Modelo = Campo.AsInteger();
  if (Modelo == 0 || Modelo == FRateioAreasNaEntrada) return;
  if (!cdsApropriacaoAreas().IsEmpty() &&
      Mensagem("Deseja realmente alterar o Rateio por Areas da Empresa ?", 3, bmNao) != mrYes) {
    if (FRateioAreasNaEntrada != 0) Campo.SetAsInteger(FRateioAreasNaEntrada);
    else Campo.Clear();
    return;
  }
  AplicaModeloNaLista(*this, AplicaRateioAreas, 0, Modelo, "ApropriacaoAreas");
}

// The line of 100 % a cost centre alone gives, without a template.
void TCadNotaFiscalSaida::AplicaCentroCustoCliente(int CentroCusto) {
  const TKvClientDataSet& Linhas = cdsApropriacaoCentroCustos();
  if (CentroCusto != 0 && Linhas.Active() && Linhas.IsEmpty())
    AplicaModeloNaLista(*this, AplicaRateioCentroCusto, CentroCusto, 0, "ApropriacaoCentroCustos");
}

void TCadNotaFiscalSaida::LigaApropriacoes() {
  for (const TAlvoApropriacao& A : AlvosApropriacao) {
    const char* Lista = A.Lista;
    TDetalhe& D = *Detalhe(Lista);
    TKvDbLookupComboBox& Alvo = LookupDaLinha(D, A);
    Alvo.OnAfterDisplayEdits = [&D, &Alvo, &A](TComponent*) { MostraAlvoNaLinha(D.DataSet, Alvo, A); };
    if (A.RecusaTituloGrupo)
      Alvo.SetOnValida([&Alvo](TComponent*, bool& Valido) {
        if (ChaveEscolhida(Alvo) == 0 || Alvo.Dados().FieldByName("TITULOGRUPO").AsString() != "S") return;
        Mensagem("Lançamento não permitido em título de grupo.", 1);
        Valido = false;
      });
    if (A.ArvoreAreas)
      Alvo.OnClickBtnConsulta = [this, &D, &A](TComponent*, int& Chave) {
        Chave = AbreSelAreaEmpresa(this, D.DataSet.FieldByName(A.Campo).AsInteger());
      };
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

void TCadNotaFiscalSaida::AplicaMascaraClassFinanceira() {
  LookupDaLinha(*Detalhe(AlvosApropriacao[0].Lista), AlvosApropriacao[0])
      .AtribuiPicture(Utf8::Apara(CampoConfiguracaoLoja("MascaraClassFinanceira").AsString()));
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
