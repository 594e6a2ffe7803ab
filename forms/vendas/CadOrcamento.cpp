/*
 * Declares the full quotation screen as one table of fields, pages, grid columns and events, and
 * gives its class the behaviour the table cannot hold. The table routes the data set's and
 * buttons' events to the rule functions, while the constructors wrap the handlers already
 * installed and add the items, totals, menus and stock around them. Opening goes through
 * ExibeOrcamento, which rereads the settings, opens the record, shows the form modally and answers
 * the key returned. Much of the set-up waits for the show event, because the form is constructed
 * before those settings are read again. Two further routines choose between this form and the
 * reduced one by a store setting.
 */
#include "forms/vendas/CadOrcamento.h"

#include <memory>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/KvModelagemDinamica.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibDiasUteis.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/LookupsDependentes.h"
#include "forms/comum/Rotinas.h"
#include "forms/vendas/CadOrcamentoRegras.h"
#include "forms/vendas/CadPedidoVendaRegras.h"
#include "forms/vendas/EntradaItensVenda.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "regras/vendas/Orcamento.h"

namespace CT = CamposTela;
namespace RCO = RegrasCadOrcamento;

namespace {

// A second control of a field, by its own name.
DefinicaoCampo ComNome(DefinicaoCampo Campo, const char* Nome) {
  // ValorDesconto has two controls on this screen, one in the totals group and one on the tab
  // "Dados Adicionais". The name given here tells them apart, and the constructor looks the totals
  // one up by it. Campo is a copy, so the definition passed in stays as it was.
  Campo.Nome = Nome;
  return Campo;
}

DefinicaoCampo Inteiro(const char* Campo, const char* Caption, int Digitos, bool MesmaLinha = false) {
  return {.Campo = Campo, .Caption = Caption, .Tipo = TTipoCampo::Numero, .Digitos = Digitos,
          .MesmaLinha = MesmaLinha};
}

// The field's value when its control got the focus.
DefinicaoEvento GuardaAoEntrar(const char* Controle, const char* Campo) {
  // The lambda keeps the pointer Campo and not a copy of the text, so the name must live as long
  // as the screen; both uses pass literals. Each use is paired with an OnExit entry on the same
  // control, which runs after the old value was kept.
  return {Controle, "OnEnter", [Campo](TTelaGenerica& Tela) { RCO::GuardaValorAnterior(Tela, Campo); }};
}

}  // namespace

// The events find their targets by text: a component name and an event, or the data set with
// "field.OnChange". Renaming a field or a control therefore means changing its entries here and
// the FindComponent calls below. The F12 entry (VK_F1 + 11) casts the screen to TCadOrcamento by
// reference, which throws for a screen of any other class, so the table serves only screens of
// this class or derived from it.
extern const DefinicaoTela CadOrcamento{
    .Classe = "TCadOrcamento",
    .Caption = "Orçamento",
    .Rotina = "AbreCadOrcamento",
    .Argumentos = "cliente, chave",
    .Modulo = "DMCadOrcamento",
    .Provedor = "dspCadOrcamento",
    .DataSet = "cdsOrcamento",
    .Barra = RCO::BarraOrcamento(),
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "Codigo", .Caption = "Numero", .Tipo = TTipoCampo::Numero, .Digitos = 9,
                .MensagemCodigoExiste = "Código já existe", .CodigoNaEmpresa = true},
               {.Campo = "DataEmissao", .Caption = "Emissão", .Tipo = TTipoCampo::Data, .Obrigatorio = true,
                .MesmaLinha = true},
               CT::Lookup("FK_Entidades", "Cliente", "Clientes", true),
               CT::Lookup("FK_TabelaPreco", "Tabela de Preço", "TabelaPrecoVenda", true, true),
               CT::Data("DataValidade", "Validade"),
               CT::Texto("PedidosOrcamento", "Pedidos Gerados", 1024, true, 40),
               CT::Lookup("FK_OpNotaFiscal", "Tipo de Orçamento", "TipoPedidoVenda", true),
               CT::Lookup("FK_SituacaoOrcamento", "Nova Situação ", "SituacaoOrcamento", true, true)},
    .Grupos = {{.Nome = "GrpTotais",
                .Caption = "Totais",
                .Campos = {CT::Numero("ValorBruto", "Valor das Mercadorias", "999.999.999,99"),
                           CT::Numero("ValorIcms", "Valor ICMS ", "999.999.999,99", true),
                           CT::Numero("ValorIpi", "Valor IPI", "999.999.999,99", true),
                           ComNome(CT::Numero("ValorDesconto", "Total Desconto", "999.999.999,99", true),
                                    "DBEDTotalDesconto"),
                           CT::Numero("ValorIcmsSubstTrib", "Valor Icms S.T.", "999.999.999,99", true),
                           CT::Numero("TotalPagar", "Total a Pagar", "999.999.999,99", true)}}},
    .Paginas = {{.Nome = "TabProdutos", .Caption = "Produtos"},
                {.Nome = "TabCaracteristicas", .Caption = "Características"},
                {.Nome = "TabDadosAdicionais",
                 .Caption = "Dados Adicionais",
                 .Campos = {CT::Texto("Arquivo", "Arquivo", 200, false, 50),
                            CT::Lookup("FK_TipoFrete", "Tipo Frete", "TipoFrete"),
                            CT::Numero("ValorFrete", "Valor Frete", "999.999.999,99", true),
                            CT::Numero("ValorSeguro", "Valor Seguro", "999.999.999,99", true),
                            CT::Lookup("FK_TipoOrcamento", "Tipo Orçamento", "TiposOrcamento"),
                            CT::Lookup("FK_Vendedores", "Vendedor", "Vendedores", false, true),
                            CT::Numero("PercDesconto", "% Desconto", "999,9999"),
                            CT::Numero("ValorDesconto", "Desconto Valor", "999.999.999,99", true),
                            CT::Lookup("FK_EntidadesTransportadora", "Transportadora", "Transportadoras"),
                            Inteiro("Volumes", "Q.Volumes", 6),
                            CT::Texto("Especie", "Espécie", 60, true, 20),
                            CT::Numero("PesoLiquido", "Peso Líquido", "999.999,999", true),
                            CT::Numero("PesoBruto", "Peso Bruto", "999.999,999", true)},
                 .Grupos = {{.Nome = "GrpContato",
                             .Caption = "Contato",
                             .Campos = {{.Campo = "FK_EntidadesContato", .Caption = "Contato",
                                         .Tipo = TTipoCampo::Lookup, .Lookup = "ContatosEntidade",
                                         .ParametrosLookup = {{"FK_ENTIDADES"}}},
                                        CT::Texto("Contato", "Nome", 40, true),
                                        CT::Texto("DepartamentoContato", "Departamento", 200, true, 30)}},
                            {.Nome = "GrpEntrega",
                             .Caption = "Entrega",
                             .Campos = {Inteiro("QuantidadeDiasEntrega", "Dias Entrega", 4),
                                        CT::Memo("ObsPrazoEntrega", "Observações Prazo Entrega", 1024, 50, true)}}},
                 .Botoes = {{"BtnLocalizarArquivo", "Localizar Arquivo"},
                            {"BtnVisualizarArquivo", "Visualizar Arquivo"}}},
                {.Nome = "TabObservacoes",
                 .Caption = "Observações",
                 .Campos = {CT::Memo("Observacao", "Observação", 300, 40),
                            CT::Texto("LocalExpedicao", "Local de Expedição", 40, true),
                            CT::Texto("Referencia", "Referência", 40),
                            CT::Memo("Mensagem", "Mensagem", 8192, 40, true),
                            CT::Memo("Garantia", "Garantia", 1024, 40),
                            CT::Texto("Referente", "Referente", 200, true, 40)}},
                {.Nome = "TabDefinicaoPagamento",
                 .Caption = "Definição do Pagamento",
                 .Campos = {CT::Lookup("FK_CondicaoPagamento", "Condição Pagamento", "CondicaoPagamentoReceber"),
                            Inteiro("NumeroParcelas", "Parcelas", 3, true),
                            CT::Lookup("FK_TipoPagamentoRecebimento", "Forma Pagamento",
                                       "TipoPagamentoContasReceber", false, true)},
                 .VisivelNoRegistro = RCO::OperacaoDefinePagamento}},
    .Colunas = {{.Campo = "DataEmissao", .Titulo = "Emissão", .Largura = 10},
                {.Campo = "Codigo", .Titulo = "Código", .Largura = 9},
                {.Campo = "CodigoCliente", .Titulo = "Cliente", .Largura = 9},
                {.Campo = "NomeCliente", .Titulo = "Cliente", .Largura = 40},
                {.Campo = "TotalPagar", .Titulo = "Total Pagar", .Largura = 14},
                {.Campo = "DescricaoSituacaoOrcamento", .Titulo = "Situação Orçamento", .Largura = 20}},
    .Botoes = {{"BtnGeraOrcamento", "Gera Orçamento"}, {"BtnOutrasOpcoes", "Outras Opções"}},
    .Eventos = {{"cdsOrcamento", "BeforeOpen", RCO::AtribuiParametros},
                {"cdsOrcamento", "AfterInsert", RCO::NovoOrcamento},
                {"cdsOrcamento", "FK_EntidadesContato.OnChange", RCO::PreencheContato},
                {"cdsOrcamento", "FK_OpNotaFiscal.OnChange", RCO::AjustaPagamentoPelaOperacao},
                {"cdsOrcamento", "FK_TipoPagamentoRecebimento.OnChange", RCO::DescreveTipoPagamento},
                {"BtnInclue", "OnClick", RCO::IniciaInclusao},
                {"BtnAltera", "OnClick", RCO::ConfereAlteracao},
                {"BtnAltera", "OnAfterClick", RCO::AlteracaoAceita},
                {"BtnExclue", "OnClick", RCO::ConfereExclusao},
                {"DBEDCodigo", "OnExit", RCO::ConfereNumero},
                GuardaAoEntrar("DBEDDataValidade", "DataValidade"),
                {"DBEDDataValidade", "OnExit", RCO::ConfereValidade},
                GuardaAoEntrar("DBEDQuantidadeDiasEntrega", "QuantidadeDiasEntrega"),
                {"DBEDQuantidadeDiasEntrega", "OnExit", RCO::PropagaDiasEntrega},
                {"BtnCancela", "OnClick", RCO::IniciaCancelamento},
                {"BtnCancela", "OnAfterClick", RCO::TerminaCancelamento},
                {"BtnLocalizarArquivo", "OnClick", RegrasCadPedidoVenda::LocalizaArquivo},
                {"BtnVisualizarArquivo", "OnClick", RegrasCadPedidoVenda::VisualizaArquivo},
                {"TCadOrcamento", "OnShow", RCO::AplicaConfiguracoes},
                {.Componente = "TCadOrcamento",
                 .Evento = "OnKeyDown",
                 .Executa = [](TTelaGenerica& Tela) { dynamic_cast<TCadOrcamento&>(Tela).TeclaEstoque(); },
                 .Tecla = Teclas::VK_F1 + 11}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadOrcamento(Dono); },
    .Abertura = [](TComponent* Dono, const std::vector<int>& Valores) {
      // Values not handed in count as 0: from {7} come customer 7 and key 0, from an empty list 0
      // and 0.
      const auto Valor = [&Valores](size_t I) { return I < Valores.size() ? Valores[I] : 0; };
      return AbreCadOrcamento(Dono, Valor(0), Valor(1));
    },
};

// The part both quotation forms share. The base is built before Registro, which needs its data
// set. EntradaItens is not created here, yet the show handler below uses it unchecked, so the
// constructor that delegates here must see that it exists before the form is shown.
TCadOrcamento::TCadOrcamento(TComponent* Dono, const DefinicaoTela& Definicao)
    : TTelaGenerica(Dono, Definicao), Registro(DataSet()) {
  // The handler in place is copied before the property is replaced, and called first by the new
  // one. The same pattern is used below for the show event and the toolbar's two modes; assigning
  // without it would drop what was installed before.
  auto Abertura = DataSet().AfterOpen;
  // The nested sets are linked again at every opening of the main set, not just the first.
  DataSet().AfterOpen = [this, Abertura](TClientDataSet& D) {
    if (Abertura) Abertura(D);
    Registro.LigaAninhados();
  };
  // The order counts: earlier handler, item settings, decimal places, the form's own AoMostrar,
  // and last the insert for a customer handed in, so that a new quotation starts on a form already
  // configured.
  auto Mostra = OnShow;
  OnShow = [this, Mostra](TComponent* Sender) {
    if (Mostra) Mostra(Sender);
    EntradaItens->AplicaConfiguracoes();
    // The reduced form has neither the currency price nor the stock balance.
    AplicaCasasDecimaisSaida(*this, {.EditsQuantidade = {"DBEDQuantidade", "EdSaldoEstoque"},
                                     .EditsValor = {"DBEDValorUnitarioBruto", "DBEDValorUnitario", "DBEDValorUnitarioMoeda"},
                                     .Campos = {{.DataSet = &Registro.cdsItensOrcamento,
                                                 .Quantidades = {"QUANTIDADE"},
                                                 .Valores = {"VALORUNITARIO"}},
                                                {.DataSet = &Registro.cdsDesmembroItens, .Valores = {"VALORUNITARIO"}}}});
    AoMostrar();
    // Pressing the button, instead of inserting in the data set, takes the same path as the user,
    // with the definition's BtnInclue event.
    if (ClienteRecebido != 0) Barra().PressionaBotao(Barra().BotaoInclue());
  };

  // The mode handlers call virtual methods when the toolbar changes mode, long after construction,
  // so a derived form's versions are the ones that run.
  auto Edicao = Barra().OnAfterModoEdicao;
  Barra().OnAfterModoEdicao = [this, Edicao](TComponent* Sender) {
    if (Edicao) Edicao(Sender);
    AplicaModoEdicao();
  };
  auto Consulta = Barra().OnAfterModoConsulta;
  Barra().OnAfterModoConsulta = [this, Consulta](TComponent* Sender) {
    if (Consulta) Consulta(Sender);
    AplicaModoConsulta();
  };
}

// The shared constructor has finished before this body starts. The calls here build on one
// another: the items come before the user fields at the end, which are linked through
// EntradaItens.
TCadOrcamento::TCadOrcamento(TComponent* Dono) : TCadOrcamento(Dono, CadOrcamento) {
  for (const char* Campo : {"PedidosOrcamento", "ValorBruto", "ValorIcms", "ValorIpi", "ValorIcmsSubstTrib",
                            "TotalPagar"})
    HabilitaEdicao(ControleDoCampo(Campo), false);
  // Found by its own name, because the field name alone does not say which of the two discount
  // controls is meant. The one on "Dados Adicionais" is not disabled here, so the discount is
  // entered there and only shown in the totals.
  HabilitaEdicao(dynamic_cast<TControl*>(FindComponent("DBEDTotalDesconto")), false);
  PoeTotaisSobAsPaginas();
  CriaItens();
  CriaTotais();
  CriaMenus();
  LigaGravacao();
  CriaNumerosSerie();
  CriaEstoque();
  AjustaPaginas();
  LigaCabecalho();
  LigaMoedaEOperacao();
  // A double click on the file name does the same as the button "Visualizar Arquivo".
  if (TWinControl* Arquivo = ControleDoCampo("Arquivo"))
    Arquivo->OnDblClick = [this](TComponent*) { RegrasCadPedidoVenda::VisualizaArquivo(*this); };

  // Only the set-up is done here: the purpose, the page that receives the controls and the data
  // set with the values. The controls themselves are created in AoMostrar, which needs all three.
  KvMDItensOrcamento = new TKvModelagemDinamica(this);
  KvMDItensOrcamento->SetName("KvMDItensOrcamento");
  KvMDItensOrcamento->SetFinalidade(6);
  KvMDItensOrcamento->SetParentCampos(dynamic_cast<TWinControl*>(FindComponent("TabCaracteristicas")));
  KvMDItensOrcamento->SetDataSetMD(&Registro.cdsMD_ItensOrcamento);
  EntradaItens->LigaCamposUsuario(*KvMDItensOrcamento);
}

void TCadOrcamento::AoMostrar() {
  // Settings are read here and not in the constructor, since ExibeOrcamento reloads them after the
  // form is built. Only "S" shows the button; an empty setting hides it.
  BtnFormacaoPreco->SetVisible(CampoConfiguracaoLoja("UsaCustoItemOrcamento").AsString() == "S");
  for (TControl* Saldo : {static_cast<TControl*>(EdSaldoEstoque), dynamic_cast<TControl*>(FindComponent("LbSaldoEstoque"))})
    Saldo->SetVisible(CampoConfiguracaoLoja("ExibeSaldoEstoqueVenda").AsString() == "S");
  // The controls are created first and then filled with their values.
  KvMDItensOrcamento->CriaCampos(0);
  KvMDItensOrcamento->CarregaValores();
  // With no user field defined, the whole tab is hidden instead of shown empty.
  const bool TemCampos = KvMDItensOrcamento->TemCampos();
  if (auto* Pagina = dynamic_cast<TTabSheet*>(FindComponent("TabCaracteristicas"))) Pagina->SetTabVisible(TemCampos);
  // Must follow CriaCampos, so that the controls just created are among the page's children and
  // start disabled.
  for (TControl* C : KvMDItensOrcamento->ParentCampos()->Controls()) C->SetEnabled(false);
}

// The same test decides whether the tab "Definição do Pagamento" is visible, so the tab and the
// plan agree. A change to one has to reach the other.
bool TCadOrcamento::OperacaoMantemPlano() { return RCO::OperacaoDefinePagamento(*this); }

// Swaps the two blocks and keeps the gap between them. With the totals at top 100 and height 60,
// and the pages at top 170 and height 300, the gap is 10: the pages go to 100 and the totals to
// 100 + 300 + 10 = 410.
void TCadOrcamento::PoeTotaisSobAsPaginas() {
  auto* Totais = dynamic_cast<TWinControl*>(FindComponent("GrpTotais"));
  auto* Paginas = dynamic_cast<TWinControl*>(FindComponent("PageControl"));
  if (!Totais || !Paginas) return;
  // Taken before anything moves, as both positions change below.
  const int Espaco = Paginas->Top() - (Totais->Top() + Totais->Height());
  Paginas->SetTop(Totais->Top());
  Totais->SetTop(Paginas->Top() + Paginas->Height() + Espaco);
  // The Tab key follows the new layout, reaching the totals after the pages.
  Totais->SetTabOrder(Paginas->TabOrder() + 1);
}

void TCadOrcamento::AplicaModoEdicao() {
  if (auto* Localiza = dynamic_cast<TControl*>(FindComponent("BtnLocalizarArquivo"))) Localiza->SetEnabled(true);
  // The situation is the form's to change only while no order was made from the quotation.
  HabilitaEdicao(ControleDoCampo("FK_SituacaoOrcamento"), DataSet().FieldByName("PedidosOrcamento").AsString().empty());
  HabilitaPagamento();
  // Both buttons work on a stored quotation, so they stay off while this one is being edited;
  // AplicaModoConsulta turns them on again.
  for (TButton* B : {BtnGeraOrcamento, BtnOutrasOpcoes}) B->SetEnabled(false);
  EntradaItens->GuardaDescontoDoItem();
}

// Undoes the button states of AplicaModoEdicao; a button added to one method needs its counterpart
// in the other.
void TCadOrcamento::AplicaModoConsulta() {
  if (auto* Localiza = dynamic_cast<TControl*>(FindComponent("BtnLocalizarArquivo"))) Localiza->SetEnabled(false);
  HabilitaPagamento();
  for (TButton* B : {BtnGeraOrcamento, BtnOutrasOpcoes}) B->SetEnabled(true);
}

int AbreCadOrcamento(TComponent* Dono, int Cliente, int Chave) {
  return ExibeOrcamento(std::make_unique<TCadOrcamento>(Dono), Cliente, Chave);
}

// Takes ownership of the form, which is destroyed when the call ends; the returned key is
// therefore read from the toolbar before that.
int ExibeOrcamento(std::unique_ptr<TCadOrcamento> Tela, int Cliente, int Chave) {
  // Comes before Abre, so that the opening and the show event both work with the settings just
  // read.
  RecarregaConfiguracaoLoja();
  // Closed, the holidays are read again on the environment's server.
  TabelaFeriados().Close();
  TabelaFeriados();
  // Must be set before the form is shown, because the show handler reads it to decide whether to
  // start a new quotation.
  Tela->ClienteRecebido = Cliente;
  // When the opening is refused, the form is never shown and the caller gets 0, the same answer as
  // when the user returns no key.
  if (!Tela->Abre(Chave)) return 0;
  ExibeModal(*Tela);
  return Tela->Barra().PkRetorno;
}

// Differs from the main window's button only for a setting that is neither "N" nor "R". "N" gives
// the full form and "R" the reduced one in both routines; a blank gives the reduced form here and
// the full one there.
int AbreTelaOrcamento(TComponent* Dono, int Cliente, int Chave) {
  const std::string Tipo = CampoConfiguracaoLoja("TipoTelaOrcamento").AsString();
  if (RegrasOrcamento::TelaOrcamento(Tipo, false) == RegrasOrcamento::TTelaOrcamento::Completa)
    return AbreRotinaNomeada("AbreCadOrcamento", Dono, {Cliente, Chave});
  return AbreRotinaNomeada("AbreCadOrcamentoReduzido", Dono, {Cliente, Chave});
}

// Passes neither customer nor key, so the form opens on its default record, and the key it answers
// is dropped.
void AbreBotaoOrcamento(TComponent* Dono) {
  const std::string Tipo = CampoConfiguracaoLoja("TipoTelaOrcamento").AsString();
  if (RegrasOrcamento::TelaOrcamento(Tipo, true) == RegrasOrcamento::TTelaOrcamento::Completa)
    AbreRotinaNomeada("AbreCadOrcamento", Dono, {0, 0});
  else AbreRotinaNomeada("AbreCadOrcamentoReduzido", Dono, {0, 0});
}
