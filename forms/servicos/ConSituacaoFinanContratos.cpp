// "Consulta da Situação Financeira dos Contratos": the customers with
// contracts passing the filters, the current customer's contracts and the
// current contract's receivable installments, each coloured by its status,
// with the four totals under them; the customer and the contract opened
// from there.
#include "forms/servicos/ConSituacaoFinanContratos.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibDbMemo.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaCores.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/data/Conversao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

// Three linked levels of data drive this form: scrolling the customer list rereads that customer's
// contracts, scrolling the contracts rereads the installments, and each reread of installments
// ends by recomputing the totals. The filters are split once in Prepara into a list for the
// contracts and a list for the installments, kept in members and paired by position with parameter
// names when a level is read. Prepara must therefore run before Carrega, and the constructor
// already runs it with zeros for the opening that has no selection. The amounts come from
// calculated fields filled by ValoresParcelaContrato, so the totals and the row rule stay in one
// place.
extern const DefinicaoTela ConSituacaoFinanContratos;

// Apart from rounding, the four results add up to Total. With total 100.00, open 40.00, status 1
// and a due date of yesterday, Liquidado is 60.00 and Atraso 40.00; due today, the 40.00 goes to
// EmAberto instead. With status 8 the same row gives 100.00 in Outros and zero elsewhere, whatever
// its open value or date.
TValoresParcelaContrato ValoresParcelaContrato(int Status, const TDecimal& Total, const TDecimal& Aberto,
                                               TDateTime Vencimento, TDateTime Hoje) {
  // The members not chosen below stay at 0.00 instead of being left unset, since the caller writes
  // all four into fields that are later summed.
  const TDecimal Zero(0, 2);
  TValoresParcelaContrato V{Zero, Zero, Zero, Zero};
  if (Status >= 7 && Status <= 9) {
    V.Outros = Total.ComEscala(2);
    return V;
  }
  // The conditional below yields a reference to one of the two members, so exactly one receives
  // the open value. Flooring drops the time of day: an installment due today at any hour is not
  // yet late.
  V.Liquidado = (Total - Aberto).ComEscala(2);
  (std::floor(Vencimento) < std::floor(Hoje) ? V.Atraso : V.EmAberto) = Aberto.ComEscala(2);
  return V;
}

namespace {

// A null amount reads as 0.00, so a row without an open value counts as wholly paid.
TDecimal DecimalSituacaoFinan(const TClientDataSet& D, const char* Campo) {
  const TField& F = D.FieldByName(Campo);
  return F.IsNull() ? TDecimal(0, 2) : F.AsBCD();
}

// Read while the row is worked out, before the dataset counts it.
int StatusParcelaContrato(const TClientDataSet& D) {
  // A null status becomes 0, which no colour test matches and which takes the paid and open split
  // in ValoresParcelaContrato.
  const TField& F = D.FieldByName("FK_STATUS");
  return F.IsNull() ? 0 : static_cast<int>(F.AsInteger());
}

// The bytes run blue, green, red: 0x8080FF is red 255 with green and blue at 128. These lighter
// shades replace the dark ones on a selected row.
constexpr TColor clVermelhoClaro = 0x8080FF, clRosa = 0xCBC0FF, clAzulClaro = 0xFFC080;

// The installment's text by its status, as the row is selected or not.
TCoresLinha CorParcelaContrato(const TClientDataSet& Linha, bool Selecionada) {
  // The status is read once and tested from the date-dependent case down; the values tested are
  // distinct, so at most one branch applies.
  const int Status = StatusParcelaContrato(Linha);
  const TField& Vcto = Linha.FieldByName("DATAVENCIMENTO");
  // Just the font colour is set here; the other members of TCoresLinha keep their defaults.
  const auto Cor = [Selecionada](TColor Normal, TColor Marcada) {
    return TCoresLinha{.CorFonte = Selecionada ? Marcada : Normal};
  };
  // Among the statuses only 1 depends on the date. The null test must come before AsDateTime, and
  // a status 1 row that is due today or later falls through to the default colours.
  if (Status == 1 && !Vcto.IsNull() && std::floor(Vcto.AsDateTime()) < std::floor(Date()))
    return Cor(clRed, clVermelhoClaro);
  if (Status == 6) return Cor(clGreen, clLime);
  // The same range 7 to 9 sends a row's total to Outros in ValoresParcelaContrato, so the purple
  // rows are those summed in the fourth total. Change both together.
  if (Status >= 7 && Status <= 9) return Cor(clPurple, clRosa);
  if (Status == 10) return Cor(clMaroon, clYellow);
  if (Status == 11) return Cor(clNavy, clAzulClaro);
  // An empty result leaves the row without a colour of its own.
  return {};
}

// One row ties an edit's component name and title to the calculated field it sums.
struct TTotalSituacao {
  const char* Edit;
  const char* Titulo;
  const char* Campo;
};
// The constructor creates fields and edits from this table and MostraTotais looks both up again by
// these names. The field names must also match those written in OnCalcFields, which are spelled
// out there.
constexpr TTotalSituacao TotaisSituacao[] = {{"EdTotalAtraso", "Total em Atraso", "CalcValorAtraso"},
                                             {"EdTotalEmAberto", "Total Em Aberto", "CalcValorEmAberto"},
                                             {"EdTotalLiquidado", "Total Liquidado", "CalcValorLiquidado"},
                                             {"EdTotalOutros", "Reneg./Canc./Perda", "CalcOutrosValores"}};

class TConSituacaoFinanContratos : public TTelaGenerica {
public:
  explicit TConSituacaoFinanContratos(TComponent* Dono) : TTelaGenerica(Dono, ConSituacaoFinanContratos) {
    // With zeros in place the form can be loaded without a further call to Prepara, as the opening
    // by routine does.
    Prepara(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    // Both detail datasets talk to the module of this form; this and the provider names are needed
    // before LeContratos or LeParcelas fetches parameters.
    for (TKvClientDataSet* D : {&cdsContratosDoCliente, &cdsContasReceberContrato}) D->RemoteServer = &Modulo();
    cdsContratosDoCliente.ProviderName = "dspContratosDoCliente";
    cdsContasReceberContrato.ProviderName = "dspContasReceberContrato";
    // The calculated fields must exist before the dataset first opens, because OnCalcFields looks
    // them up by name for its rows. Their scale of 2 matches the values ValoresParcelaContrato
    // returns.
    for (const TTotalSituacao& T : TotaisSituacao)
      cdsContasReceberContrato.CriaCampo(T.Campo, TFieldType::ftBCD, TFieldKind::fkInternalCalc, 2).DisplayFormat =
          "#,##0.00";
    cdsContasReceberContrato.OnCalcFields = [](TClientDataSet& D) {
      const TField& Vcto = D.FieldByName("DATAVENCIMENTO");
      // A null due date is passed as 0, a day before today, so the open value of such a row goes
      // to Atraso.
      const TValoresParcelaContrato V =
          ValoresParcelaContrato(StatusParcelaContrato(D), DecimalSituacaoFinan(D, "VALORTOTAL"),
                                 DecimalSituacaoFinan(D, "VALOREMABERTOPARCELA"),
                                 Vcto.IsNull() ? TDateTime(0) : Vcto.AsDateTime(), Date());
      D.FieldByName("CalcValorEmAberto").SetAsBCD(V.EmAberto);
      D.FieldByName("CalcValorLiquidado").SetAsBCD(V.Liquidado);
      D.FieldByName("CalcValorAtraso").SetAsBCD(V.Atraso);
      D.FieldByName("CalcOutrosValores").SetAsBCD(V.Outros);
    };
    // The display formats are applied after each opening, when the provider's fields are there.
    // FindField tolerates a column that is absent, where FieldByName is meant for one that must
    // exist.
    cdsContratosDoCliente.AfterOpen = [](TClientDataSet& D) {
      for (const char* Campo : {"DATAINICIO", "DATATERMINO"})
        if (TField* F = D.FindField(Campo)) F->DisplayFormat = "dd/mm/yy";
    };
    cdsContasReceberContrato.AfterOpen = [](TClientDataSet& D) {
      for (const char* Campo : {"VALORTOTAL", "VALOREMABERTOPARCELA"})
        if (TField* F = D.FindField(Campo)) F->DisplayFormat = "#,##0.00";
    };
    // The handler already installed by the base form is captured and called first; replacing it
    // outright would drop whatever the base does on a scroll.
    DataSet().AfterScroll = [this, Anterior = DataSet().AfterScroll](TClientDataSet& D) {
      if (Anterior) Anterior(D);
      LeContratos();
    };
    // This handler serves moves within the contracts grid; LeContratos also calls LeParcelas
    // itself, which covers a customer for whom the contracts stay closed.
    cdsContratosDoCliente.AfterScroll = [this](TClientDataSet&) { LeParcelas(); };

    TWinControl& Painel = PanelDados();
    // The new controls go below what the base form built. If its lowest control ends at 208, the
    // layout starts at 214.
    int Topo = 0;
    for (TControl* C : Painel.Controls()) Topo = std::max(Topo, C->Top() + C->Height());
    TDisposicao D(Painel, 0, 8, 6);
    D.Em(8, Topo + 6);
    auto* Contratos = CriaEm<TKvDbGrid>(*this, Painel, "GrdContratosDoCliente");
    Contratos->SetDataSource(&FFonteContratos);
    // The customer grid's width is reused for both grids and the memo so that their edges line up.
    const int Largura = Grid().Width();
    PoeColunas(*Contratos, {{.Campo = "CODIGO", .Titulo = "Código", .Largura = 8},
                            {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 36},
                            {.Campo = "OBJETOSLOCACAOCONTRATO", .Titulo = "Objetos Locação", .Largura = 24},
                            {.Campo = "DATAINICIO", .Titulo = "Início", .Largura = 9},
                            {.Campo = "DATATERMINO", .Titulo = "Término", .Largura = 9}});
    Contratos->SetHeight(110);
    D.Campo("", *Contratos, Largura);
    auto* Parcelas = CriaEm<TKvDbGrid>(*this, Painel, "GrdContasReceberContrato");
    Parcelas->SetDataSource(&FFonteParcelas);
    PoeColunas(*Parcelas, {{.Campo = "DOCUMENTOPARCELA", .Titulo = "Documento", .Largura = 14},
                           {.Campo = "VALORTOTAL", .Titulo = "Valor", .Largura = 12},
                           {.Campo = "VALOREMABERTOPARCELA", .Titulo = "Em Aberto", .Largura = 12},
                           {.Campo = "DATAVENCIMENTO", .Titulo = "Vcto", .Largura = 10},
                           {.Campo = "DATAEMISSAO", .Titulo = "Emissão", .Largura = 10},
                           {.Campo = "DESCRICAO", .Titulo = "Status Parcela", .Largura = 24}});
    // The colour depends on the row alone, so the column name the callback receives is ignored.
    PintaCelulasPorLinha(*Parcelas, [](const TClientDataSet& Linha, const std::string&, bool Selecionada) {
      return CorParcelaContrato(Linha, Selecionada);
    });
    Parcelas->SetHeight(140);
    D.Linha().Campo("", *Parcelas, Largura);
    auto* Historico = CriaEm<TDBMemo>(*this, Painel, "DBMMDescricaoHistorico");
    // Sharing the source of the installments grid makes the memo follow the current installment
    // without any code in the scroll handlers.
    Historico->AtribuiDataSource(&FFonteParcelas);
    Historico->AtribuiDataField("DESCRICAOHISTORICO");
    Historico->SetReadOnly(true);
    Historico->SetTabStop(false);
    Historico->SetHeight(36);
    D.Linha().Campo("", *Historico, Largura);
    D.Linha();
    for (const TTotalSituacao& T : TotaisSituacao) {
      // The component name given here is the key by which MostraTotais finds the edit.
      auto* Edit = CriaEm<TEdit>(*this, Painel, T.Edit);
      Edit->SetReadOnly(true);
      Edit->SetTabStop(false);
      D.Campo(T.Titulo, *Edit, LarguraDe(14));
    }
    // The window only widens: the rightmost edge plus a margin of 8 is used when it exceeds the
    // present width.
    int Direita = 0;
    for (const TControl* C : Painel.Controls()) Direita = std::max(Direita, C->Left() + C->Width());
    SetClientWidth(std::max(ClientWidth(), Direita + 8));
    // The form grows by what the panel lacks. A layout of 620 in a panel of 400 adds 220 to the
    // client height; a layout that fits changes nothing.
    if (const int Acrescimo = D.Altura() - Painel.Height(); Acrescimo > 0)
      SetClientHeight(ClientHeight() + Acrescimo);
    AoEscolher(Grid(), [this] { AbreCliente(); });
    AoEscolher(*Contratos, [this] { AbreContrato(); });
    // No installments are open yet, so this writes formatted zeros into the edits. It has to
    // follow their creation.
    MostraTotais();
  }

  ~TConSituacaoFinanContratos() override {
    // The grids and the memo were given these sources, so the datasets are detached before the
    // members are destroyed.
    FFonteContratos.SetDataSet(nullptr);
    FFonteParcelas.SetDataSet(nullptr);
  }

  // In each date pair the end comes before the start, and the dates and keys are easily
  // interchanged without a compile error. Check the order against AbreConSituacaoFinanContratos
  // when changing either.
  void Prepara(int Cliente, int GrupoCliente, TDateTime VctoFinal, TDateTime VctoInicial, TDateTime EmissaoFinal,
               TDateTime EmissaoInicial, TDateTime Termino, TDateTime Inicio, int Objeto, int GrupoObjetos,
               int Status, int Contrato) {
    const TKvAmbiente& A = KvAmbiente();
    // The order here is fixed by two readers: the name table in LeContratos and the last five
    // entries of the query's Filtros.
    FFiltrosContrato = {TValor::Data(Inicio), TValor::Data(Termino), TValor::Inteiro32(Contrato),
                        TValor::Inteiro32(Objeto), TValor::Inteiro32(GrupoObjetos)};
    // Four values for company, company group, customer and customer group, followed by the five
    // contract filters, give the nine that Filtros names in the same order.
    std::vector<TValor> Clientes{TValor::Inteiro32(A.PkEmpresa()), TValor::Inteiro32(A.PkGrupoEmpresas),
                                 TValor::Inteiro32(Cliente), TValor::Inteiro32(GrupoCliente)};
    Clientes.insert(Clientes.end(), FFiltrosContrato.begin(), FFiltrosContrato.end());
    AtribuiFiltros(std::move(Clientes));
    // The start comes before the end here, the reverse of the arguments, to match the name table
    // in LeParcelas. These filters do not reach the customer query.
    FFiltrosParcelas = {TValor::Data(EmissaoInicial), TValor::Data(EmissaoFinal), TValor::Data(VctoInicial),
                        TValor::Data(VctoFinal), TValor::Inteiro32(Status)};
  }

  // A refused opening returns false before any detail is read, and the callers then show nothing.
  // The explicit LeContratos loads the details for the first customer without depending on a
  // scroll event.
  bool Carrega() {
    if (!Abre(0)) return false;
    LeContratos();
    SetActiveControl(&Grid());
    return true;
  }

  void AbreCliente() {
    if (const int Pk = InteiroDaLinhaAtual(DataSet(), "PK")) AbreRotinaNomeada("AbreCadClientes", this, Pk);
  }
  void AbreContrato() {
    if (const int Pk = InteiroDaLinhaAtual(cdsContratosDoCliente, "PK"))
      AbreRotinaNomeada("AbreCadContratos", this, Pk);
  }

  // Declared before the data sources that take their addresses, so they are built first and
  // destroyed last.
  TKvClientDataSet cdsContratosDoCliente, cdsContasReceberContrato;

private:
  void LeContratos() {
    // The key is taken first and the old contracts are closed even when it is 0, so a list without
    // a current customer does not keep the previous one's contracts on screen.
    const int Cliente = InteiroDaLinhaAtual(DataSet(), "PK");
    cdsContratosDoCliente.Close();
    if (Cliente != 0) {
      // The parameters come from the provider, so they must be fetched before ParamByName can find
      // them.
      cdsContratosDoCliente.FetchParams();
      TParams& P = cdsContratosDoCliente.Params;
      P.ParamByName("iFK_Entidades").Value = TValor::Inteiro32(Cliente);
      P.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
      static const char* const Nomes[] = {"dInicio", "dTermino", "iFK_Contrato", "iFK_ObjetosLocacao",
                                          "iFK_GrupoObjetosLocacao"};
      // Value and name are paired by index: a filter added in Prepara needs its name at the same
      // place in Nomes, or the loop runs past the table.
      for (size_t I = 0; I < FFiltrosContrato.size(); ++I) P.ParamByName(Nomes[I]).Value = FFiltrosContrato[I];
      cdsContratosDoCliente.Abre();
    }
    // Called on both paths, so closing the contracts also clears the installments and the totals.
    LeParcelas();
  }

  void LeParcelas() {
    // A contract key of 0 leaves the installments closed after the Close below, and MostraTotais
    // then shows zeros.
    const int Contrato = InteiroDaLinhaAtual(cdsContratosDoCliente, "PK");
    cdsContasReceberContrato.Close();
    if (Contrato != 0) {
      cdsContasReceberContrato.FetchParams();
      TParams& P = cdsContasReceberContrato.Params;
      P.ParamByName("iFK_Contrato").Value = TValor::Inteiro32(Contrato);
      static const char* const Nomes[] = {"dEmissaoInicial", "dEmissaoFinal", "dVctoInicial", "dVctoFinal",
                                          "iFK_Status"};
      for (size_t I = 0; I < FFiltrosParcelas.size(); ++I) P.ParamByName(Nomes[I]).Value = FFiltrosParcelas[I];
      cdsContasReceberContrato.Abre();
    }
    MostraTotais();
  }

  // The sums over the contract's installments, zero without any.
  void MostraTotais() {
    TKvClientDataSet& D = cdsContasReceberContrato;
    // Each total makes its own pass over the rows. Two installments with 40.00 and 25.00 in
    // CalcValorAtraso put 65.00 in EdTotalAtraso.
    for (const TTotalSituacao& T : TotaisSituacao) {
      TDecimal Soma(0, 2);
      if (D.Active())
        for (D.First(); !D.Eof(); D.Next()) Soma += D.FieldByName(T.Campo).AsBCD();
      if (auto* Edit = dynamic_cast<TEdit*>(FindComponent(T.Edit)))
        Edit->SetText(FormataNumero("#,##0.00", TValor::Decimal(Soma)));
    }
    // The passes leave the cursor past the last row; going back to the first gives the grid and
    // the memo a current installment again.
    if (D.Active()) D.First();
  }

  std::vector<TValor> FFiltrosContrato, FFiltrosParcelas;
  TDataSource FFonteContratos{&cdsContratosDoCliente}, FFonteParcelas{&cdsContasReceberContrato};
};

// The button events receive the base type. A form of another class makes this cast throw
// std::bad_cast instead of returning a null pointer.
TConSituacaoFinanContratos& SituacaoFinan(TTelaGenerica& T) { return dynamic_cast<TConSituacaoFinanContratos&>(T); }

}  // namespace

void AbreConSituacaoFinanContratos(TComponent* Dono, int Cliente, int GrupoCliente, TDateTime VctoFinal,
                                   TDateTime VctoInicial, TDateTime EmissaoFinal, TDateTime EmissaoInicial,
                                   TDateTime Termino, TDateTime Inicio, int Objeto, int GrupoObjetos, int Status,
                                   int Contrato) {
  // The pointer owns the form, which is released on leaving here, whether or not it was shown.
  std::unique_ptr<TConSituacaoFinanContratos> Tela(new TConSituacaoFinanContratos(Dono));
  Tela->Prepara(Cliente, GrupoCliente, VctoFinal, VctoInicial, EmissaoFinal, EmissaoInicial, Termino, Inicio, Objeto,
                GrupoObjetos, Status, Contrato);
  bool Aberta = false;
  // The loading runs inside the wait window's call, so its result comes back through a captured
  // variable, and the modal display starts after the wait is over.
  ExecutaAguardandoMetodo(Tela.get(), "Preparando Consulta.", [&] { Aberta = Tela->Carrega(); });
  if (Aberta) ExibeModal(*Tela);
}

// A const object at namespace scope is local to its file by default; extern gives this one outside
// linkage, and the declaration at the top lets the constructor refer to it.
extern const DefinicaoTela ConSituacaoFinanContratos{
    .Classe = "TConSituacaoFinanContratos",
    .Caption = "Consulta da Situação Financeira dos Contratos",
    .Rotina = "AbreConSituacaoFinanContratos",
    .Argumentos = "",
    .Modulo = "DMConsultasContrato",
    .Provedor = "dspClientesComContratos",
    .DataSet = "cdsClientesComContratos",
    .Tipo = TTipoTela::Consulta,
    .Colunas = {{.Campo = "CODIGO", .Titulo = "Código", .Largura = 8},
                {.Campo = "NOME", .Titulo = "Nome do Cliente", .Largura = 50},
                {.Campo = "NOMEREDUZIDO", .Titulo = "Nome Fantasia", .Largura = 30}},
    .Botoes = {{"BtnCliente", "C&liente"}, {"BtnContrato", "&Contrato"}},
    .Eventos = {{"BtnCliente", "OnClick", [](TTelaGenerica& T) { SituacaoFinan(T).AbreCliente(); }},
                {"BtnContrato", "OnClick", [](TTelaGenerica& T) { SituacaoFinan(T).AbreContrato(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TConSituacaoFinanContratos(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          // Opened by its routine: its selection's right, then every customer with contracts.
          if (!VerificaDireito("SelConSituacaoFinanContratos", TipoDireito::Acesso)) return 0;
          // Prepara is not called again, so the zeros from the constructor stand for no
          // restriction.
          const std::unique_ptr<TConSituacaoFinanContratos> Tela(new TConSituacaoFinanContratos(Dono));
          if (Tela->Carrega()) Tela->ShowModal();
          return 0;
        },
    .Consulta = {.Filtros = {"iFK_Empresas", "iFK_GrupoEmpresas", "iFK_Entidades", "iFK_GrupoClientes", "dInicio",
                             "dTermino", "iFK_Contrato", "iFK_ObjetosLocacao", "iFK_GrupoObjetosLocacao"}},
};
