#include "forms/vendas/CadPedidoVenda.h"

#include <functional>
#include <memory>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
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
#include "forms/vendas/FiltroPedidoVenda.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "regras/vendas/PedidoVenda.h"

namespace CT = CamposTela;
namespace RCP = RegrasCadPedidoVenda;

namespace {

// A field of the order's extra data (MD_PEDIDOVENDA).
DefinicaoCampo Extra(DefinicaoCampo Campo) { return CT::NaLinha("MD_PedidoVenda", std::move(Campo)); }

constexpr uint16_t TeclaF12 = Teclas::VK_F1 + 11;

}  // namespace

extern const DefinicaoTela CadPedidoVenda{
    .Classe = "TCadPedidoVenda",
    .Caption = "Pedido de Saída",
    .Rotina = "AbreCadPedidoVenda",
    .Argumentos = "chave, cliente, somente leitura",
    .Modulo = "DMCadPedidoVenda",
    .Provedor = "dspCadPedidoVenda",
    .DataSet = "cdsPedidoVenda",
    .Barra = RCP::BarraPedido(),
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "NumeroPedidoVenda", .Caption = "Pedido", .Tipo = TTipoCampo::Numero, .Digitos = 9,
                .MensagemCodigoExiste = "Código já existe", .CodigoNaEmpresa = true},
               {.Campo = "CodigoPedidoVendedor", .Caption = "Ped.Vendedor", .Tipo = TTipoCampo::Numero,
                .Digitos = 9, .MesmaLinha = true},
               CT::Data("DataEmissao", "Emissão", true),
               CT::Data("DataEntrega", "Entrega", true),
               CT::Texto("DescricaoSituacao", "Situação", 20, true),
               CT::Lookup("FK_Entidades", "Cliente", "Clientes", true),
               CT::Lookup("FK_OpNotaFiscal", "Tipo Pedido", "TipoPedidoVenda", true, true),
               CT::Lookup("FK_TabelaPreco", "Tabela Preço", "TabelaPrecoVenda"),
               CT::Lookup("FK_TipoCalculoIcms", "Cálculo ICMS", "TipoCalculoIcms", false, true),
               CT::Lookup("FK_TipoFrete", "Tipo Frete", "TipoFrete"),
               CT::Lookup("FK_EntidadesTransportadora", "Transportadora", "Transportadoras", false, true),
               {.Campo = "FK_EntidadesContato", .Caption = "Contato", .Tipo = TTipoCampo::Lookup,
                .Lookup = "ContatosEntidade", .ParametrosLookup = {{"FK_ENTIDADES"}}},
               CT::Lookup("FK_IntegradorMarketplace", "Integrador", "IntegradorMarketplace", false, true),
               CT::Numero("DescontoPercentual", "Desconto %", "999,9999"),
               CT::Numero("DescontoValor", "Desconto", "99.999.999,99", true),
               CT::Numero("ValorFrete", "Frete", "99.999.999,99", true),
               CT::Numero("ValorSeguro", "Seguro", "99.999.999,99", true),
               CT::Numero("ValorDespAcessoria", "Outras Despesas", "99.999.999,99", true),
               CT::Texto("NumeroPedidoCliente", "Pedido do Cliente", 20),
               {.Campo = "NumeroOrcamento", .Caption = "Orçamento", .Tipo = TTipoCampo::Numero, .Digitos = 9,
                .MesmaLinha = true},
               CT::SimNao("FaturaPorDesmembramento", "Fatura por Desmembramto", true),
               CT::Texto("Referencia", "Referência", 40),
               CT::Texto("LocalExpedicao", "Local de Expedição", 40, true),
               CT::Numero("PesoBruto", "Peso Bruto", "999.999,999"),
               CT::Numero("PesoLiquido", "Peso Líquido", "999.999,999", true),
               {.Campo = "Volumes", .Caption = "Volumes", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MesmaLinha = true},
               CT::Texto("Especie", "Espécie", 60, true, 20),
               CT::Memo("Observacao", "Observação", 300, 28),
               CT::Memo("ObsPrazoEntrega", "Obs. Prazo Entrega", 1024, 28, true),
               CT::Memo("Mensagem", "Mensagem", 8192, 28, true),
               CT::Texto("Arquivo", "Arquivo", 200, false, 50),
               CT::Texto("NotasDoPedido", "Notas Fiscais", 1024, true, 40)},
    .Paginas = {{.Nome = "TabCaracteristicas", .Caption = "Características"},
                {.Nome = "TabDefinicaoPagamento", .Caption = "Definição Pagamento"},
                {.Nome = "TabVendedores", .Caption = "Vendedores"},
                {.Nome = "TabOutrasInformacoes",
                 .Caption = "Outras Informações",
                 .Campos = {Extra(CT::Texto("MateriaPrima", "Matéria Prima", 60, false, 40)),
                            Extra(CT::Texto("Componentes", "Componentes", 600, true, 50)),
                            Extra(CT::Lookup("FKTC_TipoGravacao", "Tipo de Gravação", "ValoresTipoCampoDinamico2")),
                            Extra(CT::Lookup("FKTC_CorteLaser", "Corte a Laser", "ValoresTipoCampoDinamico1", false,
                                             true)),
                            Extra(CT::Lookup("FKTC_Pantones", "Pantones", "ValoresTipoCampoDinamico1")),
                            Extra(CT::Texto("ObservacaoPantones", "Obs.", 60, true, 40)),
                            Extra(CT::Lookup("FKTC_ArteFinal", "Arte Final", "ValoresTipoCampoDinamico3")),
                            Extra(CT::Data("DataArteFinal", "Data", true)),
                            Extra(CT::Texto("ObservacaoArteFinal", "Obs.", 60, true, 40)),
                            Extra(CT::Lookup("FKTC_LayOut", "Layout", "ValoresTipoCampoDinamico3")),
                            Extra(CT::Data("DataLayOut", "Data", true)),
                            Extra(CT::Texto("ObservacaoLayOut", "Obs.", 60, true, 40)),
                            Extra(CT::Lookup("FKTC_Fotolito", "Fotolito", "ValoresTipoCampoDinamico3")),
                            Extra(CT::Data("DataFotolito", "Data", true)),
                            Extra(CT::Texto("ObservacaoFotolito", "Obs.", 60, true, 40)),
                            Extra(CT::Lookup("FKTC_Amostra", "Amostra", "ValoresTipoCampoDinamico1")),
                            Extra(CT::Data("DataAmostra", "Data", true)),
                            Extra(CT::Texto("ObservacaoAmostra", "Obs.", 60, true, 40))},
                 .VisivelNoRegistro =
                     [](TTelaGenerica& Tela) { return dynamic_cast<TCadPedidoVenda&>(Tela).UsaOutrasInformacoes; }},
                {.Nome = "TabItens", .Caption = "Itens"},
                {.Nome = "TabDesmembramento", .Caption = "Desmembramento"},
                {.Nome = "TabEntrega",
                 .Caption = "Endereço de Entrega",
                 .Campos = {CT::Mascara("CEPEntrega", "CEP", 9, "99999-999"),
                            CT::Texto("EnderecoEntrega", "Endereço", 50),
                            CT::Texto("NumeroEntrega", "Número", 6, true),
                            CT::Texto("ComplementoEnderecoEntrega", "Complemento", 20),
                            CT::Texto("BairroEntrega", "Bairro", 20, true),
                            CT::Texto("CidadeEntrega", "Cidade", 20),
                            CT::Maiusculo("UFEntrega", "UF", 3, true),
                            {.Campo = "CodigoMunicipioEntrega", .Caption = "Município", .Tipo = TTipoCampo::Numero,
                             .Digitos = 7, .MesmaLinha = true},
                            CT::Cnpj("CNPJEntrega", "CNPJ")},
                 .Botoes = {{"BtnSelecionaEndereco", "Seleciona"}}}},
    .Colunas = {{.Campo = "NumeroPedidoVenda", .Titulo = "Pedido", .Largura = 9},
                {.Campo = "DataEmissao", .Titulo = "Emissão", .Largura = 10},
                {.Campo = "NomeEntidade", .Titulo = "Nome", .Largura = 45},
                {.Campo = "TotalLiquido", .Titulo = "Valor", .Largura = 14},
                {.Campo = "DescricaoSituacao", .Titulo = "Situação", .Largura = 16}},
    .Linhas = {{.Nome = "MD_PedidoVenda",
                .DataSet = "cdsMD_PedidoVenda",
                .CampoAninhado = "QMD_PedidoVenda",
                .CriaAoDigitar = true}},
    .Botoes = {{"BtnLocalizarArquivo", "Localizar Arquivo"},
               {"BtnVisualizarArquivo", "Visualizar Arquivo"},
               {"BtnTributacao", "Tributação"},
               {"BtnGeraPedido", "Gera Pedido"},
               {"BtnOutrasOpcoes", "Outras Opções"}},
    .Eventos = {{"cdsPedidoVenda", "BeforeOpen", RCP::AtribuiParametros},
                {"cdsPedidoVenda", "AfterInsert", RCP::NovoPedido},
                {"cdsMD_PedidoVenda", "AfterInsert", RCP::NovoMD_PedidoVenda},
                {"BtnInclue", "OnClick", RCP::IniciaInclusao},
                {"BtnGrava", "OnClick", [](TTelaGenerica& Tela) { dynamic_cast<TCadPedidoVenda&>(Tela).ConfereGravacao(); }},
                {"BtnGrava", "OnAfterClick",
                 [](TTelaGenerica& Tela) { dynamic_cast<TCadPedidoVenda&>(Tela).PedidoGravado(); }},
                {"BtnInclue", "OnAfterClick", RCP::NovoPedidoComChave},
                {"BtnAltera", "OnClick", RCP::ConfereAlteracao},
                {"BtnAltera", "OnAfterClick", RCP::AlteracaoAceita},
                {"BtnExclue", "OnClick", RCP::ConfereExclusao},
                {"DBEDNumeroPedidoVenda", "OnExit", RCP::ConfereNumero},
                {"DBEDCodigoPedidoVendedor", "OnExit", RCP::ConfereNumero},
                {"BtnCancela", "OnClick", RCP::IniciaCancelamento},
                {"BtnCancela", "OnAfterClick", RCP::TerminaCancelamento},
                {"BtnLocalizarArquivo", "OnClick", RCP::LocalizaArquivo},
                {"BtnVisualizarArquivo", "OnClick", RCP::VisualizaArquivo},
                {"BtnTributacao", "OnClick",
                 [](TTelaGenerica& Tela) { dynamic_cast<TCadPedidoVenda&>(Tela).TributacaoItem(true); }},
                {"TCadPedidoVenda", "OnShow", RCP::AplicaConfiguracoes},
                {"BtnSelecionaEndereco", "OnClick",
                 [](TTelaGenerica& Tela) { dynamic_cast<TCadPedidoVenda&>(Tela).SelecionaEnderecoEntrega(); }},
                {"cdsPedidoVenda", "FK_EntidadesContato.OnChange", RegrasCadOrcamento::PreencheContato},
                {.Componente = "TCadPedidoVenda", .Evento = "OnKeyDown", .Executa = RCP::PressionaEstoque,
                 .Tecla = TeclaF12}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadPedidoVenda(Dono); },
    .Abertura = [](TComponent* Dono, const std::vector<int>& Valores) {
      const auto Valor = [&Valores](size_t I) { return I < Valores.size() ? Valores[I] : 0; };
      return AbreCadPedidoVenda(Dono, Valor(0), Valor(1), Valor(2) != 0);
    },
};

TCadPedidoVenda::TCadPedidoVenda(TComponent* Dono, const DefinicaoTela& Definicao)
    : TTelaGenerica(Dono, Definicao), Registro(DataSet(), Modulo()) {
  auto Abertura = DataSet().AfterOpen;
  DataSet().AfterOpen = [this, Abertura](TClientDataSet& D) {
    if (Abertura) Abertura(D);
    Registro.LigaAninhados();
  };
  for (const char* Campo : {"DescricaoSituacao", "NumeroOrcamento", "NotasDoPedido"})
    HabilitaEdicao(ControleDoCampo(Campo), false);
  if (TWinControl* Arquivo = ControleDoCampo("Arquivo"))
    Arquivo->OnDblClick = [this](TComponent*) { RCP::VisualizaArquivo(*this); };

  auto* Grava = dynamic_cast<TBtnGrava*>(Barra().BotaoGrava());
  Grava->BeforeCommit = [this](TComponent*) { Registro.ExecutaPosGravacao(AntecipacaoNaGravacao); };
  auto* Exclue = dynamic_cast<TBtnExclue*>(Barra().BotaoExclue());
  Exclue->BeforeCommit = [this](TComponent*) { Registro.RecalculaOrcamento(OrcamentoExcluido); };
  auto* Filtro = dynamic_cast<TBtnFiltro*>(Barra().BotaoFiltro());
  Filtro->OnTemFiltro = [](TComponent*, bool& Filtrado) { Filtrado = RCP::TemFiltro(); };
  Filtro->OnSelecionaFiltro = [this, Filtro](TComponent*, bool& Alterado) {
    Alterado = AbreFiltroPedidoVenda(this, Filtro->FiltroAtivo);
  };

  // A saved order is shown; the next one starts only by "Inclue".
  Barra().SetInclusaoEmLote(false);
  if (TCustomButton* Imprime = Barra().BotaoImprime())
    Imprime->OnClick = [this](TComponent*) {
      if (DataSet().IsEmpty()) return;
      Barra().AtualizaRegistroAtual();
      ImprimePedido(false);
    };
  CriaPagamento();
  auto Edicao = Barra().OnAfterModoEdicao;
  Barra().OnAfterModoEdicao = [this, Edicao](TComponent* Sender) {
    if (Edicao) Edicao(Sender);
    for (TButton* B : {BtnGeraPedido, BtnOutrasOpcoes})
      if (B) B->SetEnabled(false);
    if (BtnEstoque) BtnEstoque->SetEnabled(true);
    HabilitaPagamento();
    const bool Alteracao = DataSet().State() == TDataSetState::dsEdit;
    PedidoClienteAceito = Alteracao ? DataSet().FieldByName("NUMEROPEDIDOCLIENTE").AsString() : std::string();
    LeCreditoGravacao(Alteracao);
  };
  auto Consulta = Barra().OnAfterModoConsulta;
  Barra().OnAfterModoConsulta = [this, Consulta](TComponent* Sender) {
    if (Consulta) Consulta(Sender);
    AplicaModoConsulta();
    HabilitaPagamento();
  };
}

TCadPedidoVenda::TCadPedidoVenda(TComponent* Dono) : TCadPedidoVenda(Dono, CadPedidoVenda) {
  Registro.cdsMD_PedidoVenda = &Linha("MD_PedidoVenda")->DataSet;
  CriaVendedores();
  CriaItens();
  CriaDesmembramento();
  CriaCabecalho();
  CriaMenus();
  AjustaPaginas();
  auto Rola = DataSet().AfterScroll;
  DataSet().AfterScroll = [this, Rola](TClientDataSet& D) {
    if (Rola) Rola(D);
    CarregaItensTemp();
  };
  for (const char* Data : {"DataEmissao", "DataEntrega"})
    if (TWinControl* Controle = ControleDoCampo(Data)) {
      auto Sai = Controle->OnExit;
      Controle->OnExit = [this, Sai](TComponent* S) {
        if (Sai) Sai(S);
        if (DataSet().EmEdicao()) RecalculaVencimentos();
      };
    }

  KvMDItensPedido = new TKvModelagemDinamica(this);
  KvMDItensPedido->SetName("KvMDItensPedido");
  KvMDItensPedido->SetFinalidade(7);
  KvMDItensPedido->SetParentCampos(dynamic_cast<TWinControl*>(FindComponent("TabCaracteristicas")));
  KvMDItensPedido->SetDataSetMD(&Registro.cdsMD_ItensPedidoVenda);
  EntradaItens->LigaCamposUsuario(*KvMDItensPedido);
  auto Mostra = OnShow;
  OnShow = [this, Mostra](TComponent* Sender) {
    if (Mostra) Mostra(Sender);
    EntradaItens->AplicaConfiguracoes();
    if (CampoConfiguracaoLoja("EditaQuantidadeItem").AsString() != "S")
      DBLCFK_GradeProdutos->Edit()->SetHint(DBLCFK_GradeProdutos->Edit()->Hint() +
                                            "- Tecle F11 para editar a Quantidade do Produto");
    AplicaCasasDecimaisSaida(*this, {.EditsQuantidade = {"DBEDQuantidadeItem"},
                                     .EditsValor = {"DBEDValorBrutoItem", "DBEDValorUnitarioItem"},
                                     .Campos = {{.DataSet = &Registro.cdsItensPedidoVenda,
                                                 .Quantidades = {"QUANTIDADE"},
                                                 .Valores = {"VALORUNITARIO"}},
                                                {.DataSet = &Registro.cdsDesmembroItens, .Valores = {"VALORUNITARIO"}}}});
    if (ClienteRecebido != 0) Barra().PressionaBotao(Barra().BotaoInclue());
    KvMDItensPedido->CriaCampos(0);
    KvMDItensPedido->CarregaValores();
    const bool TemCampos = KvMDItensPedido->TemCampos();
    if (auto* Pagina = dynamic_cast<TTabSheet*>(FindComponent("TabCaracteristicas"))) Pagina->SetTabVisible(TemCampos);
    for (TControl* C : KvMDItensPedido->ParentCampos()->Controls()) C->SetEnabled(false);
    if (TemCampos) EntradaItens->AplicaDefinicoesCamposUsuario();
  };

  auto Edicao = Barra().OnAfterModoEdicao;
  Barra().OnAfterModoEdicao = [this, Edicao](TComponent* Sender) {
    if (Edicao) Edicao(Sender);
    if (auto* Localiza = dynamic_cast<TControl*>(FindComponent("BtnLocalizarArquivo"))) Localiza->SetEnabled(true);
  };
}

TCadPedidoVenda::~TCadPedidoVenda() {
  if (DBLCFK_ItensPedidoVenda) DBLCFK_ItensPedidoVenda->AtribuiCDSExplicito(nullptr);
  // The product and unit lookups leave their source before what they read goes.
  if (DBLCFK_GradeProdutos) DBLCFK_GradeProdutos->AtribuiDataSource(nullptr);
  if (DBLCFK_UnidadeMedida) DBLCFK_UnidadeMedida->AtribuiDataSource(nullptr);
  if (DBLCFK_GradeProdutoDesmembro) DBLCFK_GradeProdutoDesmembro->AtribuiDataSource(nullptr);
  ParametrosProduto.reset();
}

bool TCadPedidoVenda::FiltroAtivo() const {
  const auto* Filtro = dynamic_cast<const TBtnFiltro*>(Barra().BotaoFiltro());
  return Filtro && Filtro->FiltroAtivo;
}

void TCadPedidoVenda::AplicaModoConsulta() {
  CarregandoOrcamento = false;
  VoltaDaTransferencia();
  if (auto* Localiza = dynamic_cast<TControl*>(FindComponent("BtnLocalizarArquivo"))) Localiza->SetEnabled(false);
  // The menus act on the saved order; the customer's notes and the order's
  // quotation are looked at while browsing too.
  for (TButton* B : {BtnGeraPedido, BtnOutrasOpcoes, BtnObsCliente, BtnOrcamento})
    if (B) B->SetEnabled(true);
  if (BtnEstoque) BtnEstoque->SetEnabled(false);
  if (!SomenteLeitura) return;
  for (TCustomButton* B : {Barra().BotaoInclue(), Barra().BotaoAltera(), Barra().BotaoExclue()})
    if (B) B->SetEnabled(false);
}

void TCadPedidoVenda::ExibeDataSets(bool Exibe) {
  for (TKvClientDataSet* D :
       {&DataSet(), &Registro.cdsItensPedidoVenda, &Registro.cdsPrazoEntregaItens, &Registro.cdsItensPorGrade,
        &Registro.cdsItensOrcamento, &Registro.cdsMovtoNumeroSerie, &Registro.cdsMD_ItensPedidoVenda,
        &Registro.cdsDesmembroItens, &Registro.cdsVendedores, &Registro.cdsItensPorVendedor,
        &Registro.cdsDefTituloPedido, &Registro.cdsDefParcelasPedido, Registro.cdsMD_PedidoVenda})
    if (Exibe) D->EnableControls();
    else D->DisableControls();
}

int AbreCadPedidoVenda(TComponent* Dono, int Chave, int Cliente, bool SomenteLeitura) {
  auto Tela = std::make_unique<TCadPedidoVenda>(Dono);
  RecarregaConfiguracaoLoja();
  // Closed, the holidays are read again on the environment's server.
  TabelaFeriados().Close();
  TabelaFeriados();
  Tela->ClienteRecebido = Cliente;
  Tela->SomenteLeitura = SomenteLeitura;
  Tela->UsaOutrasInformacoes = TabelaDinamicaEmUso("MD_PEDIDOVENDA");
  if (!Tela->Abre(Chave)) return 0;
  ExibeModal(*Tela);
  return Tela->Barra().PkRetorno;
}

int AbreTelaPedidoVenda(TComponent* Dono, int Chave, int Cliente) {
  const std::string Tipo = CampoConfiguracaoLoja("TipoTelaPedidoVenda").AsString();
  if (RegrasPedidoVenda::TelaPedidoVenda(Tipo) == RegrasPedidoVenda::TTelaPedido::Completa)
    return AbreRotinaNomeada("AbreCadPedidoVenda", Dono, {Chave, Cliente, 0});
  return AbreRotinaNomeada("AbreCadPedidoVendaReduzido", Dono, {Chave, Cliente, 0, 0});
}

void AbreBotaoPedidoVenda(TComponent* Dono) {
  switch (RegrasPedidoVenda::TelaBotaoPedidoVenda(CampoConfiguracaoLoja("TipoTelaPedidoVenda").AsString())) {
    case RegrasPedidoVenda::TTelaPedido::Reduzida: AbreRotinaNomeada("AbreCadPedidoVendaReduzido", Dono, {0, 0, 0, 0}); break;
    case RegrasPedidoVenda::TTelaPedido::Expressa: AbreRotinaNomeada("AbreCadPedidoVendaExpresso", Dono, {0, 0}); break;
    case RegrasPedidoVenda::TTelaPedido::Completa: AbreRotinaNomeada("AbreCadPedidoVenda", Dono, {0, 0, 0}); break;
  }
}
