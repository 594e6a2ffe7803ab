/*
 * Shows one customer's credit limit against what the customer already owes, and returns the credit
 * still available. Opening the main dataset links four nested lists (open titles, overdue titles,
 * sales orders, cheques) to fields of the customer's row. Their sums go into read-only edits, and
 * the available limit is worked out from those edits. A second path shows nothing and takes the
 * figure from a server procedure instead. Both paths read PkCliente, so it must be set on the form
 * before either query runs.
 */
#include "forms/vendas/ConLimiteCredito.h"

#include <memory>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "platform/data/Field.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TConLimiteCredito, TForm, )

namespace {

// Thirteen digits before the decimal comma and two after, shared by the limit and the calculated
// edits so that the column reads alike.
constexpr const char* PictureValorCredito = "9.999.999.999.999,99";

TKvDbEditChar* CabecalhoCredito(TForm& Form, TDisposicao& Disposicao, TDataSource& Fonte, const char* Nome,
                                const char* Campo, const char* Caption, int Largura) {
  auto* E = new TKvDbEditChar(&Form);
  E->SetName(Nome);
  E->AtribuiDataSource(&Fonte);
  E->AtribuiDataField(Campo);
  E->SetReadOnly(true);
  Disposicao.Campo(Caption, *E, Largura);
  return E;
}

// An edit bound to no field: its value stays as the code last wrote it, through SomaLista or
// CalculaValores. The form owns it while the tab page is its parent. The sign is only caption
// text, as in "( - ) Valor de Titulos em Aberto"; the subtraction itself is done in
// CalculaValores.
TKvEditNum* ValorCredito(TWinControl& Pagina, TForm& Form, TDisposicao& Disposicao, const char* Nome,
                         const char* Sinal, const char* Caption) {
  auto* E = new TKvEditNum(&Form);
  E->SetName(Nome);
  E->SetParent(&Pagina);
  E->AtribuiPicture(PictureValorCredito);
  E->SetAceitaNegativos(true);
  E->SetReadOnly(true);
  Disposicao.Linha().Campo(std::string(Sinal) + " " + Caption, *E, 170);
  return E;
}

TTabSheet* PaginaCredito(TKvPageControl& Paginas, TForm& Form, const char* Nome, const char* Caption) {
  auto* P = new TTabSheet(&Form);
  P->SetName(Nome);
  P->SetCaption(Caption);
  P->SetPageControl(&Paginas);
  return P;
}

// The grid is built on the form, then moved to its page with fixed bounds that fit the 620 by 260
// page control.
TKvDbGrid* GradeCredito(TForm& Form, TTabSheet& Pagina, const char* Nome, TDataSource& Fonte,
                        std::initializer_list<std::tuple<const char*, const char*, int>> Colunas) {
  TKvDbGrid* G = Grade(Form, Nome, Fonte, Colunas);
  G->SetParent(&Pagina);
  G->SetBounds(4, 4, 604, 216);
  return G;
}

// Sums the field over the list into the edit, each addition on the
// edit's shown value, then back to the list's first row.
void SomaLista(TClientDataSet& Lista, const char* Campo, TKvEditNum& Total) {
  // Zeroed before the check, so a closed or empty list shows 0 and not the sum of an earlier
  // query.
  Total.AtribuiAsCurrency(Currency(0));
  if (!Lista.Active()) return;
  for (Lista.First(); !Lista.Eof(); Lista.Next())
    Total.AtribuiAsCurrency(Total.LeAsCurrency() + Lista.FieldByName(Campo).AsCurrency());
  // The grid and the double click work on this same dataset, so its current row matters after the
  // sum.
  Lista.First();
}

}  // namespace

TConLimiteCredito::TConLimiteCredito(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConLimiteCredito");
  SetCaption("Limite de Crédito");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(640);
  // Without the client data module the connection simply gets no parent, and the form can still be
  // built.
  if (TDMClient* Cliente = DMClient()) {
    ShCConLimiteCredito.ParentConnection = &Cliente->SCGeralLoja;
  }
  cdsProcLimiteCredito.RemoteServer = &ShCConLimiteCredito;
  ShCConLimiteCredito.ChildName = "DMConLimiteCredito";
  cdsLimiteCredito.RemoteServer = &ShCConLimiteCredito;
  cdsLimiteCredito.ProviderName = "dspConLimiteCredito";
  // Both parameters are created once here, because AbreConsulta looks them up by name and only
  // fills in their values.
  cdsLimiteCredito.Params.CreateParam(TFieldType::ftInteger, "PK");
  cdsLimiteCredito.Params.CreateParam(TFieldType::ftInteger, "FK_EMPRESAS");
  // The nested lists can be linked only now, since the fields that carry them are there once the
  // customer's dataset is open. It runs at each opening, so the lists follow the customer just
  // read.
  cdsLimiteCredito.AfterOpen = [this](TClientDataSet& D) {
    FormataCampos(D, {{"DATACADASTRO", "dd/mm/yyyy"}, {"LIMITECREDITO", "#0.00"}});
    cdsTitulosAberto.SetDataSetField(D.FindField("QTitulosAberto"));
    cdsTitulosAtraso.SetDataSetField(D.FindField("QTitulosAtraso"));
    cdsPedidos.SetDataSetField(D.FindField("QPedidosVenda"));
    cdsCheques.SetDataSetField(D.FindField("QControleCheque"));
  };
  cdsProcLimiteCredito.ProviderName = "dspProcLimiteCredito";

  TDisposicao Cabecalho(*this, 90);
  CabecalhoCredito(*this, Cabecalho, dsLimiteCredito, "DBEDCodigo", "CODIGO", "Cliente", 70);
  CabecalhoCredito(*this, Cabecalho, dsLimiteCredito, "DBEDNome", "NOME", "", 380);
  Cabecalho.Linha();
  CabecalhoCredito(*this, Cabecalho, dsLimiteCredito, "DBEDConceito", "CONCEITOCLIENTE", "Conceito", 160);
  CabecalhoCredito(*this, Cabecalho, dsLimiteCredito, "DBEDDataCadastro", "DATACADASTRO", "Data Cadastro", 90);

  PCLimiteCredito = new TKvPageControl(this);
  PCLimiteCredito->SetName("PCLimiteCredito");
  PCLimiteCredito->SetHeight(260);
  Cabecalho.Linha().Campo("", *PCLimiteCredito, 620);

  TTabSheet* TabLimite = PaginaCredito(*PCLimiteCredito, *this, "TabLimiteCredito", "&Limite de Crédito");
  TDisposicao Valores(*TabLimite, 250);
  // The limit comes straight from the customer's row through the data source, so CalculaValores
  // never writes this edit.
  DBENLimiteCredito = new TKvDbEditNum(this);
  DBENLimiteCredito->SetName("DBENLimiteCredito");
  DBENLimiteCredito->SetParent(TabLimite);
  DBENLimiteCredito->AtribuiPicture(PictureValorCredito);
  DBENLimiteCredito->SetAceitaNegativos(true);
  DBENLimiteCredito->AtribuiDataSource(&dsLimiteCredito);
  DBENLimiteCredito->AtribuiDataField("LIMITECREDITO");
  DBENLimiteCredito->SetReadOnly(true);
  Valores.Campo("Limite de Credito do Cliente", *DBENLimiteCredito, 170);
  ENTitulosAberto = ValorCredito(*TabLimite, *this, Valores, "ENTitulosAberto", "( - )", "Valor de Titulos em Aberto");
  ENTitulosAtraso = ValorCredito(*TabLimite, *this, Valores, "ENTitulosAtraso", "( - )", "Valor de Titulos em Atraso");
  ENPedidos = ValorCredito(*TabLimite, *this, Valores, "ENPedidos", "( - )", "Valor Pedidos de Venda em Aberto");
  ENCheques = ValorCredito(*TabLimite, *this, Valores, "ENCheques", "( - )", "Valor de Cheques em Aberto");
  ENLimiteDisponivel =
      ValorCredito(*TabLimite, *this, Valores, "ENLimiteDisponivel", "( = )", "Valor de Limite Disponivel");

  // Both title grids use these columns. The first entry spells out its tuple type because auto
  // takes the element type from it; the bare braces after it carry none.
  const auto ColunasTitulos = {std::tuple<const char*, const char*, int>{"CODIGOTIPODOCUMENTO", "Doc.", 50},
                               {"DOCUMENTOPARCELA", "Título", 130},
                               {"DATAEMISSAO", "Emissão", 80},
                               {"DATAVENCIMENTO", "Vencimento", 80},
                               {"VALOREMABERTOPARCELA", "Valor Título", 100},
                               {"STATUSATUAL", "Status", 160}};
  DBGTitulosAberto = GradeCredito(*this, *PaginaCredito(*PCLimiteCredito, *this, "TabTitulosAberto", "&Títulos em Aberto"),
                                  "DBGTitulosAberto", dsTitulosAberto, ColunasTitulos);
  DBGTitulosAtraso = GradeCredito(*this, *PaginaCredito(*PCLimiteCredito, *this, "TabTitulosAtraso", "Títulos em &Atraso"),
                                  "DBGTitulosAtraso", dsTitulosAtraso, ColunasTitulos);
  DBGPedidos = GradeCredito(*this, *PaginaCredito(*PCLimiteCredito, *this, "TabPedidos", "&Pedidos em Aberto"),
                            "DBGPedidos", dsPedidos,
                            {{"NUMEROPEDIDOVENDA", "Número Pedido", 100},
                             {"DATAEMISSAO", "Emissão", 80},
                             {"NUMEROPEDIDOCLIENTE", "Pedido Cliente", 130},
                             {"TOTALLIQUIDO", "Total Pedido", 110},
                             {"SITUACAOPEDIDO", "Situação Pedido", 150}});
  DBGPedidos->OnDblClick = [this](TComponent*) { DBGPedidosDblClick(); };
  DBGCheques = GradeCredito(*this, *PaginaCredito(*PCLimiteCredito, *this, "TabCheques", "&Cheques"), "DBGCheques",
                            dsCheques,
                            {{"LANCAMENTO", "Lançamento", 70},
                             {"CODIGOBANCO", "Banco", 50},
                             {"CONTA", "Conta", 80},
                             {"AGENCIA", "Agência", 60},
                             {"CHEQUE", "Cheque", 80},
                             {"DATAEMISSAO", "Emissão", 80},
                             {"DATAPARADEPOSITO", "Bom Para", 80},
                             {"VALOR", "Valor", 90}});
  for (TKvDbGrid* G : {DBGTitulosAberto, DBGTitulosAtraso, DBGPedidos, DBGCheques}) G->ColorZebrado = 16773081;
  // Set before any query runs, so that the lists find the handler when they open. One handler
  // serves all four and names the fields of each.
  for (TClientDataSet* D : {&cdsTitulosAberto, &cdsTitulosAtraso, &cdsPedidos, &cdsCheques})
    D->AfterOpen = [](TClientDataSet& Lista) {
      FormataCampos(Lista, {{"VALOREMABERTOPARCELA", "#0.00"}, {"TOTALLIQUIDO", "#0.00"}, {"VALOR", "#0.00"},
                            {"DATAEMISSAO", "dd/mm/yyyy"}, {"DATAVENCIMENTO", "dd/mm/yyyy"},
                            {"DATAPARADEPOSITO", "dd/mm/yyyy"}});
    };
  PCLimiteCredito->SetActivePageIndex(0);

  BtnFechar = Botao(*this, "BtnFechar", "&Fechar");
  BtnFechar->SetCancel(true);
  BtnFechar->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  Cabecalho.Linha().Campo("", *BtnFechar, 90);
  // Taken last, when all the rows have been laid out and the height is final.
  SetClientHeight(Cabecalho.Altura());
}

// Reabre must come before CalculaValores: it fires the AfterOpen that links the lists, and
// unopened lists would sum to 0.
void TConLimiteCredito::AbreConsulta() {
  cdsLimiteCredito.Params.ParamByName("PK").Value = TValor::Inteiro32(PkCliente);
  cdsLimiteCredito.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  cdsLimiteCredito.Reabre();
  CalculaValores();
}

// With a limit of 1000.00, open titles 300.00, overdue 200.00, orders 400.00 and cheques 150.00,
// the available limit is -50.00 and changes colour. Exactly 0 keeps the normal colour.
void TConLimiteCredito::CalculaValores() {
  SomaLista(cdsTitulosAberto, "VALOREMABERTOPARCELA", *ENTitulosAberto);
  SomaLista(cdsTitulosAtraso, "VALOREMABERTOPARCELA", *ENTitulosAtraso);
  SomaLista(cdsPedidos, "TOTALLIQUIDO", *ENPedidos);
  SomaLista(cdsCheques, "VALOR", *ENCheques);
  // With no customer row there is no field to read, so the limit counts as zero.
  const Currency Limite =
      cdsLimiteCredito.IsEmpty() ? Currency() : cdsLimiteCredito.FieldByName("LIMITECREDITO").AsCurrency();
  // Reads the sums back from the edits, so the four SomaLista calls must come first.
  const Currency Disponivel = Limite - ENTitulosAberto->LeAsCurrency() - ENTitulosAtraso->LeAsCurrency() -
                              ENPedidos->LeAsCurrency() - ENCheques->LeAsCurrency();
  ENLimiteDisponivel->AtribuiAsCurrency(Disponivel);
  ENLimiteDisponivel->Font()->SetColor(Disponivel < Currency() ? TColor(255) : TColor(0));
}

void TConLimiteCredito::ConsultaProcLimiteCredito() {
  cdsProcLimiteCredito.Close();
  // Starts from an empty parameter list, otherwise a second call would add the same two names
  // again.
  cdsProcLimiteCredito.Params = TParams();
  cdsProcLimiteCredito.Params.CreateParam(TFieldType::ftInteger, "PKENTIDADE").Value = TValor::Inteiro32(PkCliente);
  cdsProcLimiteCredito.Params.CreateParam(TFieldType::ftInteger, "PKEMPRESA").Value =
      TValor::Inteiro32(KvAmbiente().PkEmpresa());
  cdsProcLimiteCredito.Reabre();
}

// Zero stands both for a query that is closed or brought no row and for a procedure result of
// zero; callers can't tell them apart.
Currency TConLimiteCredito::LimiteProcedimento() const {
  if (!cdsProcLimiteCredito.Active() || cdsProcLimiteCredito.IsEmpty()) return {};
  return cdsProcLimiteCredito.FieldByName("NRESULT").AsCurrency();
}

void TConLimiteCredito::DBGPedidosDblClick() {
  // A double click on an empty grid has no order to open.
  if (!cdsPedidos.Active() || cdsPedidos.IsEmpty()) return;
  AbreTelaPedidoVenda(this, cdsPedidos.FieldByName("PK").AsInteger(), 0);
}

// With Exibe false the result is the procedure's NRESULT; with Exibe true it is the figure
// calculated on the form, returned once the window closes. The form is destroyed here in both
// cases, even though Dono is its owner.
double AbreConLimiteCredito(TComponent* Dono, int PkCliente, bool Exibe) {
  std::unique_ptr<TConLimiteCredito> Form(new TConLimiteCredito(Dono));
  Form->PkCliente = PkCliente;
  if (!Exibe) {
    Form->ConsultaProcLimiteCredito();
    return static_cast<double>(Form->LimiteProcedimento().ParaReal());
  }
  // The lists are loaded and summed before the window appears.
  ExecutaAguardandoMetodo(Form.get(), "Preparando consulta", [&Form] { Form->AbreConsulta(); });
  ExibeModal(*Form);
  return static_cast<double>(Form->ENLimiteDisponivel->LeAsCurrency().ParaReal());
}
