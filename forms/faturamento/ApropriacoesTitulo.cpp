// The three apportionment lists of an invoice's title: their values over the
// title's total, the lines the history prescribes, the line editing.
#include "forms/faturamento/ApropriacoesTitulo.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/forms/SelAreaEmpresa.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Lookups.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"

namespace {

// The posted lines' sum of a column (aggregate), rounded.
long double SomaLinhasApropriacao(TKvClientDataSet& Linhas, const char* Agregado, int Casas) {
  // Callers round values to 2 places and percentages to 6. Rounding both sides alike is what lets
  // the sums be compared with the title's total by plain equality.
  return Arredonda(Casas, Linhas.FieldByName(Agregado).AsFloat());
}

// The title's template field of a list; none for the financial classes.
const char* CampoRateioDaLista(const std::string& Lista) {
  // Travada reads the null result as a list that no template can lock.
  if (Lista == "ApropriacaoAreas") return "FK_RATEIOAREASEMPRESA";
  if (Lista == "ApropriacaoCentroCustos") return "FK_RATEIOCENTROCUSTO";
  return nullptr;
}

// A list's line lookup (its target field) and the line's columns of the
// target's code and description.
struct TAlvoApropriacao {
  // Base of the names derived for a list: "ApropriacaoAreas" gives cdsApropriacaoAreas,
  // QApropriacaoAreas and BtnInclueApropriacaoAreas.
  const char* Lista;
  // Also the key under which the line's lookup control is found.
  const char* Campo;
  // The lines are sorted by this column as well, see Liga.
  const char* Codigo;
  const char* Descricao;
  const char* Caption;
  const char* Lookup;
  const char* Pagina;
  bool RecusaTituloGrupo;  // a class that heads a group is refused
  bool ArvoreAreas;        // the query button opens the tree of the areas
};

// The financial classes must stay first: AplicaHistorico and AplicaMascaraClassFinanceira reach
// them by index 0.
constexpr TAlvoApropriacao AlvosApropriacao[] = {
    {"ApropriacaoClassFinanceira", "FK_CLASSFINANCEIRA", "CODIGOCLASSIFICACAO", "DESCRICAOCLASSIFICACAO",
     "Classificação", "ClassFinanceira", "TSApropClassFinanceira", true, false},
    {"ApropriacaoAreas", "FK_AREAS", "CODIGOAREAS", "DESCRICAOAREAS", "Área", "Areas", "TSApropAreas", false, true},
    {"ApropriacaoCentroCustos", "FK_CENTROCUSTO", "CODIGOCENTROCUSTO", "DESCRICAOCENTROCUSTO", "Centro de Custo",
     "CentroCusto", "TSApropCentroCusto", false, false},
};

// The reference points into the constant table, so it stays valid for the whole run. An unknown
// name is a programming error and throws.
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
  // The lookup's dataset may stand on a different row from the one the line refers to, so the keys
  // are compared before copying. Outside edit mode nothing is written.
  if (!Linhas.EmEdicao() || !Linha.Active() || Linha.IsEmpty() ||
      Linha.FieldByName(Lookup.KeyField()).AsInteger() != Linhas.FieldByName(A.Campo).AsInteger())
    return;
  Linhas.FieldByName(A.Codigo).SetAsString(Linha.FieldByName(Lookup.KeyFieldDisplay()).AsString());
  Linhas.FieldByName(A.Descricao).SetAsString(Linha.FieldByName(Lookup.KeyFieldAssociado).AsString());
}

// The store setting is read at each call, and a value other than "S" means the feature is off.
bool UsaApropriacaoLoja(const char* Configuracao) { return CampoConfiguracaoLoja(Configuracao).AsString() == "S"; }

void EsvaziaApropriacao(TKvClientDataSet& Linhas) {
  if (!Linhas.Active()) return;
  // Deleting moves the remaining rows, so the loop goes back to the first row until none is left
  // instead of stepping through them.
  while (!Linhas.IsEmpty()) {
    Linhas.First();
    Linhas.Delete();
  }
}

// The value of a new line from its percentage over the title and the lines
// posted before it: the line that reaches 100 % takes the rest.
long double ValorNovaLinhaApropriacao(TKvClientDataSet& Linhas, long double Titulo) {
  // The sums do not contain the line being inserted. For a title of 100.00 with 33.33 and 33.33
  // posted at 33.333333 % each, a third line of 33.333334 % reaches 100 % and takes 33.34.
  return CalculaValorApropriacao(Linhas.FieldByName("PERCENTUAL").AsFloat(), Titulo,
                                 SomaLinhasApropriacao(Linhas, "CalcTotalRateio", 2),
                                 SomaLinhasApropriacao(Linhas, "CalcTotalPercRateio", 6));
}

}  // namespace

namespace CT = CamposTela;

DefinicaoPagina PaginaApropriacao(const char* Nome, const char* Caption, const char* Configuracao,
                                  std::vector<DefinicaoCampo> Campos) {
  // The visibility test keeps the Configuracao pointer and reads the setting when it is called, so
  // the text passed must outlive the page, as a string literal does.
  return {.Nome = Nome,
          .Caption = Caption,
          .Campos = std::move(Campos),
          .Visivel = [Configuracao] { return UsaApropriacaoLoja(Configuracao); }};
}

// Appends one detail for each entry of the table to the details received, all with the title as
// master. The aggregate names defined here are the ones SomaLinhasApropriacao is called with, so
// they must change together.
std::vector<DefinicaoDetalhe> DetalhesApropriacao(std::vector<DefinicaoDetalhe> Detalhes, const std::string& Titulo,
                                                  int AlturaGrid) {
  for (const TAlvoApropriacao& A : AlvosApropriacao) {
    const std::string Lista = A.Lista;
    Detalhes.push_back(
        {.Nome = Lista,
         .Caption = "Apropriações",
         .DataSet = "cds" + Lista,
         .CampoAninhado = "Q" + Lista,
         .Mestre = Titulo,
         .Pagina = A.Pagina,
         .AlturaGrid = AlturaGrid,
         .Campos = {CT::Lookup(A.Campo, A.Caption, A.Lookup, true),
                    CT::Numero("PERCENTUAL", "% Apropriação", "999,999999", true),
                    CT::Numero("VALOR", "Valor", "999.999.999,99", true)},
         .Colunas = {{.Campo = A.Codigo, .Titulo = "Código", .Largura = 10},
                     {.Campo = A.Descricao, .Titulo = "Descrição", .Largura = 40},
                     {.Campo = "PERCENTUAL", .Titulo = "% Apropriação", .Largura = 12},
                     {.Campo = "VALOR", .Titulo = "Valor", .Largura = 14}},
         .Agregados = {{.Campo = "CalcTotalRateio", .Coluna = "VALOR"},
                       {.Campo = "CalcTotalPercRateio", .Coluna = "PERCENTUAL"}}});
  }
  return Detalhes;
}

// The screen is kept by reference and must outlive this object. EditaTitulo has to put the title
// back in edit mode, because AplicaHistorico posts the title, calls it and then goes on writing to
// the title.
TApropriacoesTitulo::TApropriacoesTitulo(TTelaGenerica& Tela, std::string Titulo, std::string DebitoCredito,
                                         std::function<void()> EditaTitulo, bool PeloEstoque)
    : FTela(Tela), FTitulo(std::move(Titulo)), FDebitoCredito(std::move(DebitoCredito)),
      FEditaTitulo(std::move(EditaTitulo)), FPeloEstoque(PeloEstoque) {}

// True when the cost-centre lines follow the stock items: the owner asked for it, the list is the
// cost-centre one and the store setting is on. Such lines are not changed by hand or by templates
// here.
bool TApropriacoesTitulo::CentroCustoPeloEstoque(const std::string& Lista) {
  return FPeloEstoque && Lista == "ApropriacaoCentroCustos" && UsaApropriacaoLoja("ApropEstoqueCentroCusto");
}

std::vector<DefinicaoEvento> TApropriacoesTitulo::ComEventos(std::vector<DefinicaoEvento> Eventos,
                                                             std::function<TApropriacoesTitulo&(TTelaGenerica&)> Da) {
  using TAcaoLista = void (TApropriacoesTitulo::*)(const std::string&);
  for (const TAlvoApropriacao& A : AlvosApropriacao) {
    const std::string Lista = A.Lista;
    // The object is obtained through Da when the event fires, not while the table is built, so the
    // events can be listed without an instance. The list name is copied into the handler.
    const auto Chama = [Lista, Da](TAcaoLista Acao) {
      return [Lista, Da, Acao](TTelaGenerica& Tela) { (Da(Tela).*Acao)(Lista); };
    };
    using T = TApropriacoesTitulo;
    // For the areas, a click on BtnInclueApropriacaoAreas ends in
    // IniciaInclusao("ApropriacaoAreas"); the other entries work the same way.
    Eventos.push_back({"BtnInclue" + Lista, "OnClick", Chama(&T::IniciaInclusao)});
    Eventos.push_back({"BtnAltera" + Lista, "OnClick", Chama(&T::IniciaAlteracao)});
    Eventos.push_back({"BtnExclue" + Lista, "OnClick", Chama(&T::ConfereExclusao)});
    Eventos.push_back({"cds" + Lista, "AfterInsert", Chama(&T::NovaLinha)});
    Eventos.push_back({"BtnGrava" + Lista, "OnAfterClick", Chama(&T::LinhaGravada)});
    Eventos.push_back({"DBEDVALOR" + Lista, "OnEnter", Chama(&T::EntraValor)});
    Eventos.push_back({"DBEDPERCENTUAL" + Lista, "OnEnter", Chama(&T::EntraPercentual)});
    Eventos.push_back({"DBEDVALOR" + Lista, "OnExit", Chama(&T::SaiValor)});
    Eventos.push_back({"DBEDPERCENTUAL" + Lista, "OnExit", Chama(&T::SaiPercentual)});
  }
  return Eventos;
}

TKvClientDataSet& TApropriacoesTitulo::Linhas(const std::string& Lista) { return FTela.Detalhe(Lista)->DataSet; }
TKvClientDataSet& TApropriacoesTitulo::Titulo() { return FTela.Linha(FTitulo)->DataSet; }
// Rounded to 2 places like the sums of the lines, with which it is compared for equality.
long double TApropriacoesTitulo::TotalTitulo() { return Arredonda(2, Titulo().FieldByName("VALORTOTAL").AsFloat()); }

// Shared by the areas and the cost centres, whose apply functions have the same signature. The
// function receives the title's data and two callbacks: one prices a line from its percentage, the
// other refreshes the line's lookup.
void TApropriacoesTitulo::AplicaModelo(decltype(AplicaRateioAreas)& Aplica, int Padrao, int Modelo,
                                       const std::string& Lista) {
  const TKvClientDataSet& T = Titulo();
  TTelaGenerica::TDetalhe& D = *FTela.Detalhe(Lista);
  TKvDbLookupComboBox& Alvo = LookupDaLinha(D, AlvoDaLista(Lista));
  // Taken once and captured by value, so the lines of one run are priced over the same total.
  const long double Total = TotalTitulo();
  Aplica(Padrao, Modelo, T.FieldByName("PK").AsInteger(), "FK_TITULOPAGARRECEBER", D.DataSet,
         [&D, Total] { return ValorNovaLinhaApropriacao(D.DataSet, Total); }, [&Alvo] { Alvo.AtualizaExibicao(); },
         T.FieldByName("DATAEMISSAO").AsDateTime(), FDebitoCredito, T.FieldByName("DESCRICAOHISTORICO").AsString());
}

// Brings in what the title's history prescribes: description, financial class, and the cost-centre
// and area templates. Trocado means the history was changed, so earlier choices are replaced;
// otherwise only what is still empty is filled.
void TApropriacoesTitulo::AplicaHistorico(bool Trocado) {
  TKvClientDataSet& T = Titulo();
  auto H = ConsultaTela("Faturamento.Historico");
  H->Params.ParamByName("PK").Value = TValor::Inteiro32(T.FieldByName("FK_HISTORICOS").AsInteger());
  H->Abre();
  // Without a history row the title and its lines are left as they are.
  if (H->IsEmpty()) return;
  if (Trocado || T.FieldByName("DESCRICAOHISTORICO").AsString().empty())
    T.FieldByName("DESCRICAOHISTORICO").SetAsString(H->FieldByName("DESCRICAO").AsString());
  const int Classe = H->FieldByName("FK_CLASSFINANCEIRA").AsInteger();
  const int RateioCentroCusto = H->FieldByName("FK_RATEIOCENTROCUSTO").AsInteger();
  const int RateioAreas = H->FieldByName("FK_RATEIOAREASEMPRESA").AsInteger();
  // A list is emptied only if the new history has something to put in its place. Clearing the
  // template field matters too, since the Aplica step below skips a list whose template is already
  // set.
  if (Trocado) {
    if (Classe != 0) EsvaziaApropriacao(Linhas("ApropriacaoClassFinanceira"));
    if (RateioCentroCusto != 0 && !CentroCustoPeloEstoque("ApropriacaoCentroCustos")) {
      EsvaziaApropriacao(Linhas("ApropriacaoCentroCustos"));
      T.FieldByName("FK_RATEIOCENTROCUSTO").Clear();
    }
    if (RateioAreas != 0) {
      EsvaziaApropriacao(Linhas("ApropriacaoAreas"));
      T.FieldByName("FK_RATEIOAREASEMPRESA").Clear();
    }
  }
  TKvClientDataSet& Classes = Linhas("ApropriacaoClassFinanceira");
  if (UsaApropriacaoLoja("UtilizaClassFinanceira") && Classes.Active() && Classes.IsEmpty() && Classe != 0) {
    // The title is posted before the line is added, and FEditaTitulo reopens it afterwards for the
    // writes that follow.
    T.Post();
    Classes.Append();  // the new line takes the whole title (NovaLinha)
    Classes.FieldByName("FK_CLASSFINANCEIRA").SetAsInteger(Classe);
    // Has to come before Post, because MostraAlvoNaLinha copies the code and description only
    // while the line is being edited.
    LookupDaLinha(*FTela.Detalhe("ApropriacaoClassFinanceira"), AlvosApropriacao[0]).AtualizaExibicao();
    Classes.Post();
    FEditaTitulo();
  }
  const auto Aplica = [&](decltype(AplicaRateioAreas)& Rateio, const char* Configuracao, const char* CampoRateio,
                          int DoHistorico, const char* Padrao, const char* Lista) {
    TField& Campo = T.FieldByName(CampoRateio);
    // Skipped when the store does not use the template, when one is already chosen, or when the
    // cost centres follow the stock.
    if (!UsaApropriacaoLoja(Configuracao) || Campo.AsInteger() != 0 || CentroCustoPeloEstoque(Lista)) return;
    if (DoHistorico != 0) Campo.SetAsInteger(DoHistorico);
    // Called even without a template in the history: Modelo is then 0 and the history's own centre
    // or area goes along as Padrao.
    AplicaModelo(Rateio, H->FieldByName(Padrao).AsInteger(), DoHistorico, Lista);
  };
  Aplica(AplicaRateioCentroCusto, "UtilizaRateioCentroCusto", "FK_RATEIOCENTROCUSTO", RateioCentroCusto,
         "FK_CENTROCUSTO", "ApropriacaoCentroCustos");
  Aplica(AplicaRateioAreas, "UtilizaRateioAreas", "FK_RATEIOAREASEMPRESA", RateioAreas, "FK_AREASEMPRESA",
         "ApropriacaoAreas");
}

// Remembers the template as the field is entered, so that SaiRateio can tell a real change and
// restore the old one. A closed title counts as 0.
void TApropriacoesTitulo::EntraRateioAreas() {
  const TKvClientDataSet& T = Titulo();
  FRateioAreasNaEntrada = T.Active() ? T.FieldByName("FK_RATEIOAREASEMPRESA").AsInteger() : 0;
}

void TApropriacoesTitulo::SaiRateioAreas() {
  SaiRateio(AplicaRateioAreas, "FK_RATEIOAREASEMPRESA", FRateioAreasNaEntrada,
            "Deseja realmente alterar o Rateio por Areas da Empresa ?", "ApropriacaoAreas");
}

void TApropriacoesTitulo::EntraRateioCentroCusto() {
  const TKvClientDataSet& T = Titulo();
  FRateioCentroCustoNaEntrada = T.Active() ? T.FieldByName("FK_RATEIOCENTROCUSTO").AsInteger() : 0;
}

void TApropriacoesTitulo::SaiRateioCentroCusto() {
  SaiRateio(AplicaRateioCentroCusto, "FK_RATEIOCENTROCUSTO", FRateioCentroCustoNaEntrada,
            "Deseja realmente alterar o Rateio por Centro de Custos ?", "ApropriacaoCentroCustos");
}

// Applies a newly chosen template when its field is left. Nothing happens if the title is not
// being edited, the field is empty or the template is the one found on entry; emptying the field
// therefore keeps the lines.
void TApropriacoesTitulo::SaiRateio(decltype(AplicaRateioAreas)& Aplica, const char* CampoRateio, int NaEntrada,
                                    const char* Pergunta, const std::string& Lista) {
  TKvClientDataSet& T = Titulo();
  if (!T.EmEdicao()) return;
  TField& Campo = T.FieldByName(CampoRateio);
  const int Modelo = Campo.AsInteger();
  if (Modelo == 0 || Modelo == NaEntrada) return;
  // The question appears only when there are lines to lose.
  if (!Linhas(Lista).IsEmpty() && Mensagem(Pergunta, 3, bmNao) != mrYes) {
    // Puts the earlier template back: with 5 on entry and 8 refused, the field returns to 5. An
    // entry value of 0 stood for no template, so the field is cleared rather than given key 0.
    if (NaEntrada != 0) Campo.SetAsInteger(NaEntrada);
    else Campo.Clear();
    return;
  }
  // Padrao is 0 because the template was picked by hand and no history is involved.
  AplicaModelo(Aplica, 0, Modelo, Lista);
}

// Attaches the line behaviour to controls that must already exist. The handlers hold references to
// the detail, its dataset and its lookup, so these must live as long as the controls that call
// them.
void TApropriacoesTitulo::Liga() {
  for (const TAlvoApropriacao& A : AlvosApropriacao) {
    const char* Lista = A.Lista;
    TTelaGenerica::TDetalhe& D = *FTela.Detalhe(Lista);
    TKvDbLookupComboBox& Alvo = LookupDaLinha(D, A);
    D.DataSet.SetIndexFieldNames(A.Codigo);
    Alvo.OnAfterDisplayEdits = [&D, &Alvo, &A](TComponent*) { MostraAlvoNaLinha(D.DataSet, Alvo, A); };
    if (A.RecusaTituloGrupo)
      Alvo.SetOnValida([&Alvo](TComponent*, bool& Valido) {
        // An empty choice is let through here; just a chosen class that heads a group is refused.
        if (ChaveEscolhida(Alvo) == 0 || Alvo.Dados().FieldByName("TITULOGRUPO").AsString() != "S") return;
        Mensagem("Lançamento não permitido em título de grupo.", 1);
        Valido = false;
      });
    if (A.ArvoreAreas)
      Alvo.OnClickBtnConsulta = [this, &D, &A](TComponent*, int& Chave) {
        Chave = AbreSelAreaEmpresa(&FTela, D.DataSet.FieldByName(A.Campo).AsInteger());
      };
    auto* Valor = dynamic_cast<TKvDbEditNum*>(D.Controles.at("VALOR"));
    auto* Percentual = dynamic_cast<TKvDbEditNum*>(D.Controles.at("PERCENTUAL"));
    TKvClientDataSet& L = D.DataSet;
    const std::string Nome = Lista;
    Valor->SetOnValida([this, Nome, Valor, &L](TComponent*, bool& Valido) {
      // The typed text goes to the field first, because the total below is read from the field and
      // not from the control.
      Valor->AtualizaRegistro();
      // The other lines plus this one may equal the title but not exceed it: with 60.00 in the
      // others of a 100.00 title, 40.00 passes and 40.01 is refused.
      const long double Total = Arredonda(2, OutrasLinhas(Nome).Valor + L.FieldByName("VALOR").AsFloat());
      if (Total <= TotalTitulo()) return;
      Mensagem("Total das Apropriações é maior que o Valor do Título", 1);
      Valido = false;
    });
    Percentual->SetOnValida([this, Nome, Percentual, &L](TComponent*, bool& Valido) {
      Percentual->AtualizaRegistro();
      // The sum is rounded to 2 places although the percentages have 6, which absorbs rounding
      // remainders: 66.666667 + 33.333334 = 100.000001 counts as 100.00 and passes.
      const long double Total = Arredonda(2, OutrasLinhas(Nome).Percentual + L.FieldByName("PERCENTUAL").AsFloat());
      if (Total <= 100) return;
      Mensagem("Total das Apropriações é maior que 100%", 1);
      Valido = false;
    });
  }
}

void TApropriacoesTitulo::AplicaMascaraClassFinanceira() {
  LookupDaLinha(*FTela.Detalhe(AlvosApropriacao[0].Lista), AlvosApropriacao[0])
      .AtribuiPicture(Utf8::Apara(CampoConfiguracaoLoja("MascaraClassFinanceira").AsString()));
}

// Hand changes to the cost-centre lines that follow the items, and to the
// lines of a list whose template was chosen unless the store allows them.
bool TApropriacoesTitulo::Travada(const std::string& Lista, TKvCustomButtonDetalhe* Botao) {
  // Tested first, so the setting that allows changes to template lines does not open the lines
  // that follow the stock. In both locked cases the button's action is interrupted and true is
  // returned.
  if (CentroCustoPeloEstoque(Lista)) {
    Mensagem("A Apropriação Financeira do Centro de Custo acampanha a do Estoque.", 2);
    Botao->InterrompeProcesso();
    return true;
  }
  const char* Campo = CampoRateioDaLista(Lista);
  // Free when the list has no template field, the store allows changes, or the title has no
  // template chosen.
  if (!Campo || CampoConfiguracaoLoja("AlteraRateioLancamento").AsString() == "S" ||
      Titulo().FieldByName(Campo).AsInteger() == 0)
    return false;
  Mensagem("Não poderá ser feita nenhum tipo de alteração nos Rateios", 2);
  Botao->InterrompeProcesso();
  return true;
}

// A new line is refused when the list is locked or its posted values already equal the title's
// total, as there would be nothing left to apportion.
void TApropriacoesTitulo::IniciaInclusao(const std::string& Lista) {
  TTelaGenerica::TDetalhe& D = *FTela.Detalhe(Lista);
  TKvCustomButtonDetalhe* Inclui = D.Barra->BotaoInclue();
  if (Travada(Lista, Inclui)) return;
  if (SomaLinhasApropriacao(D.DataSet, "CalcTotalRateio", 2) == TotalTitulo()) {
    Mensagem("O Título já está totalmente Apropriado.", 2);
    Inclui->InterrompeProcesso();
  }
}

void TApropriacoesTitulo::IniciaAlteracao(const std::string& Lista) {
  TTelaGenerica::TDetalhe& D = *FTela.Detalhe(Lista);
  if (Travada(Lista, D.Barra->BotaoAltera())) return;
  // Keeps the line's values as the change begins. They are still inside the posted sums, and
  // OutrasLinhas needs them to take the line out.
  FNaEntrada[Lista] = {Arredonda(6, D.DataSet.FieldByName("PERCENTUAL").AsFloat()),
                       Arredonda(2, D.DataSet.FieldByName("VALOR").AsFloat())};
}

void TApropriacoesTitulo::ConfereExclusao(const std::string& Lista) {
  // The result can be dropped because Travada itself interrupts the button.
  Travada(Lista, FTela.Detalhe(Lista)->Barra->BotaoExclue());
}

// Runs after a row is inserted, by the button or by AplicaHistorico, and copies the title's data
// into it.
void TApropriacoesTitulo::NovaLinha(const std::string& Lista) {
  TKvClientDataSet& L = Linhas(Lista);
  const TKvClientDataSet& T = Titulo();
  // A new line is not in the posted sums, so nothing is to be subtracted for it. Values left from
  // an earlier change would make OutrasLinhas too low.
  FNaEntrada[Lista] = {};
  L.FieldByName("FK_TITULOPAGARRECEBER").SetAsInteger(T.FieldByName("PK").AsInteger());
  L.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  L.FieldByName("DATA").SetAsDateTime(T.FieldByName("DATAEMISSAO").AsDateTime());
  L.FieldByName("DEBITOCREDITO").SetAsString(FDebitoCredito);
  L.FieldByName("DESCRICAOHISTORICO").SetAsString(T.FieldByName("DESCRICAOHISTORICO").AsString());
  // Proposes what is still open: with 60.00 and 60 % posted on a title of 100.00, the line starts
  // at 40.00 and 40 %. In an empty list it takes the whole title.
  L.FieldByName("VALOR").SetAsFloat(
      static_cast<double>(Arredonda(2, TotalTitulo() - SomaLinhasApropriacao(L, "CalcTotalRateio", 2))));
  L.FieldByName("PERCENTUAL").SetAsFloat(
      static_cast<double>(Arredonda(6, 100 - SomaLinhasApropriacao(L, "CalcTotalPercRateio", 6))));
}

// After a line is saved, the rest of the save button's process is interrupted once the list covers
// the whole title.
void TApropriacoesTitulo::LinhaGravada(const std::string& Lista) {
  TTelaGenerica::TDetalhe& D = *FTela.Detalhe(Lista);
  if (SomaLinhasApropriacao(D.DataSet, "CalcTotalRateio", 2) == TotalTitulo())
    D.Barra->BotaoGrava()->InterrompeProcesso();
}

// The sums of the list's other lines: the posted lines less this line as its
// change began (nothing for a new line, which the sums do not hold yet).
TApropriacoesTitulo::TNaEntrada TApropriacoesTitulo::OutrasLinhas(const std::string& Lista) {
  TKvClientDataSet& L = Linhas(Lista);
  // Changing the 40.00 line of a list of 60.00 and 40.00 gives 100.00 - 40.00 = 60.00 for the
  // others. A list without an entry yet gets one with zeros.
  const TNaEntrada& Entrada = FNaEntrada[Lista];
  return {Arredonda(6, SomaLinhasApropriacao(L, "CalcTotalPercRateio", 6) - Entrada.Percentual),
          Arredonda(2, SomaLinhasApropriacao(L, "CalcTotalRateio", 2) - Entrada.Valor)};
}

void TApropriacoesTitulo::EntraValor(const std::string& Lista) {
  // This is the value as the edit is entered, renewed at each visit, unlike FNaEntrada, which
  // holds the line as its change began.
  FEditsNaEntrada[Lista].Valor = Linhas(Lista).FieldByName("VALOR").AsFloat();
}

void TApropriacoesTitulo::EntraPercentual(const std::string& Lista) {
  FEditsNaEntrada[Lista].Percentual = Linhas(Lista).FieldByName("PERCENTUAL").AsFloat();
}

// Leaving the value recalculates the percentage. The value before and after the visit goes along
// with the list's sums as they stood before it.
void TApropriacoesTitulo::SaiValor(const std::string& Lista) {
  TKvClientDataSet& L = Linhas(Lista);
  if (!L.EmEdicao()) return;
  const TNaEntrada Outras = OutrasLinhas(Lista);
  const TEditApropriacao Edit{FEditsNaEntrada[Lista].Valor, L.FieldByName("VALOR").AsFloat()};
  TField& Percentual = L.FieldByName("PERCENTUAL");
  // With 60.00 and 60 % in the others, a line of 40.00 and 40 % changed to 30.00 passes the pair
  // 40.00 and 30.00 with sums of 100.00 and 100 %.
  RecalculaPercentualApropriacao(Edit, Percentual, TotalTitulo(), Outras.Valor + Edit.Entrada,
                                 Outras.Percentual + Percentual.AsFloat());
}

// The mirror of SaiValor: leaving the percentage recalculates the value, so here the percentage
// sum uses the figure found on entry and the value sum the current one.
void TApropriacoesTitulo::SaiPercentual(const std::string& Lista) {
  TKvClientDataSet& L = Linhas(Lista);
  if (!L.EmEdicao()) return;
  const TNaEntrada Outras = OutrasLinhas(Lista);
  const TEditApropriacao Edit{FEditsNaEntrada[Lista].Percentual, L.FieldByName("PERCENTUAL").AsFloat()};
  TField& Valor = L.FieldByName("VALOR");
  RecalculaValorApropriacao(Edit, Valor, TotalTitulo(), Outras.Valor + Valor.AsFloat(),
                            Outras.Percentual + Edit.Entrada);
}

// Moves the lines to the title's new date, but just those still carrying the old one; a line with
// a date of its own keeps it. Closed lists are skipped.
void TApropriacoesTitulo::AtualizaData(TDateTime Anterior, TDateTime Nova) {
  for (const TAlvoApropriacao& A : AlvosApropriacao) {
    TKvClientDataSet& D = Linhas(A.Lista);
    if (!D.Active()) continue;
    for (D.First(); !D.Eof(); D.Next())
      if (D.FieldByName("DATA").AsDateTime() == Anterior) {
        // Changing DATA does not disturb the walk, since Liga sorts the lines by the target's
        // code.
        D.Edit();
        D.FieldByName("DATA").SetAsDateTime(Nova);
        D.Post();
      }
    D.First();
  }
}

// Recalculates the lines' values after the title's total has changed. Nothing is done without a
// title row, and lists that are not open are passed over.
void TApropriacoesTitulo::Recalcula() {
  const TKvClientDataSet& T = Titulo();
  if (!T.Active() || T.IsEmpty()) return;
  // Read once, so the three lists are recalculated over the same total.
  const long double Total = TotalTitulo();
  for (const TAlvoApropriacao& A : AlvosApropriacao)
    if (TKvClientDataSet& D = Linhas(A.Lista); D.Active()) RecalculaValoresApropriacao(D, Total);
}
