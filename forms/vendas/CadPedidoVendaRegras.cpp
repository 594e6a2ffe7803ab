#include "forms/vendas/CadPedidoVendaRegras.h"

#include <filesystem>
#include <string>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/faturamento/TipoCalculoIcms.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/os/Processo.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "regras/vendas/PedidoVenda.h"

namespace RPV = RegrasPedidoVenda;

namespace RegrasCadPedidoVenda {

namespace {

TCadPedidoVenda& Pedido(TTelaGenerica& Tela) { return dynamic_cast<TCadPedidoVenda&>(Tela); }

TField& Configuracao(const char* Coluna) { return CampoConfiguracaoLoja(Coluna); }
bool ConfiguracaoSim(const char* Coluna) { return Configuracao(Coluna).AsString() == "S"; }


RPV::TFiltroPedido FiltroGravado() {
  return {.UltimosDias = LeFiltroEmpresa("FiltroPedidoVenda", "iUltimosDias"),
          .Vendedor = LeFiltroEmpresa("FiltroPedidoVenda", "iPkVendedor"),
          .FiltraVendasDoVendedor = ConfiguracaoSim("FiltraVendasDoVendedor"),
          .VendedorDoUsuario = VendedorDoUsuario()};
}

// A key of the settings or of a lookup: 0 leaves the field empty.
void AtribuiChave(TField& Campo, int Chave) {
  if (Chave != 0) Campo.SetAsInteger(Chave);
}

// The value of code "1" of the dynamic field type; 0 when it has none.
int ValorCodigoUm(int TipoCampo) {
  auto Q = ConsultaTela("Vendas.ValorTipoCampoDinamicoCodigo1");
  Q->Params.ParamByName("TIPO").Value = TValor::Inteiro32(TipoCampo);
  Q->Abre();
  return Q->IsEmpty() ? 0 : Q->FieldByName("PK").AsInteger();
}

// The label beside the field's control.
TLabel* RotuloDoCampo(TTelaGenerica& Tela, const char* Campo) {
  TWinControl* Controle = Tela.ControleDoCampo(Campo);
  if (!Controle || !Controle->Parent()) return nullptr;
  for (TControl* C : Controle->Parent()->Controls())
    if (auto* L = dynamic_cast<TLabel*>(C); L && L->FocusControl() == Controle) return L;
  return nullptr;
}

void MostraCampo(TTelaGenerica& Tela, const char* Campo, bool Mostra) {
  if (TWinControl* Controle = Tela.ControleDoCampo(Campo)) Controle->SetVisible(Mostra);
  if (TLabel* Rotulo = RotuloDoCampo(Tela, Campo)) Rotulo->SetVisible(Mostra);
}

void EditavelPor(TTelaGenerica& Tela, const char* Campo, const char* Configuracao) {
  HabilitaEdicao(Tela.ControleDoCampo(Campo), ConfiguracaoSim(Configuracao));
}

}  // namespace

int VendedorDoUsuario() { return DMKovraLoja() ? DMKovraLoja()->VendedorDoUsuario() : 0; }

DefinicaoBarra BarraPedido() {
  return {.Nome = "TBarPedidoVenda",
          .Tabela = "PEDIDOVENDA",
          .Generator = "G_PEDIDOVENDA",
          .Numeracao = "PEDIDO VENDA",
          .CampoChave = "NumeroPedidoVenda",
          .RotinaImpressao = "AbreSelEmissaoPedidoVenda",
          .CamposPesquisa = "NumeroPedidoVenda|Código;DataEmissao|Emissão;NomeEntidade|Nome Cliente;"
                            "CodigoEntidade|Código Cliente;CNPJEntidade|CNPJ Cliente;"
                            "NumeroPedidoCliente|Pedido do Cliente;NumeroOrcamento|Orçamento;"
                            "Referencia|Referência;Observacao|Observação;LocalExpedicao|Local de Expedição;"
                            "DescricaoSituacao|Situação do Pedido;Contato|Contato;TotalBruto|Total Bruto;"
                            "TotalLiquido|Total Líquido;"};
}

void AtribuiParametros(TTelaGenerica& Tela) {
  TCadPedidoVenda& T = Pedido(Tela);
  TParams& P = T.DataSet().Params;
  const RPV::TFiltroPedido Filtro = FiltroGravado();
  const int Empresa = T.EmpresaTransferencia != 0 ? T.EmpresaTransferencia : KvAmbiente().PkEmpresa();
  P.ParamByName("FK_Empresas").Value = TValor::Inteiro32(Empresa);
  P.ParamByName("iUltimosDias").Value = TValor::Inteiro32(RPV::UltimosDiasDaLista(Filtro, T.FiltroAtivo()));
  P.ParamByName("iPkVendedor").Value = TValor::Inteiro32(RPV::VendedorDaLista(Filtro, T.FiltroAtivo()));
  if (auto* Filtro = dynamic_cast<TBtnFiltro*>(T.Barra().BotaoFiltro())) Filtro->AtualizaIndicadorFiltro();
}

bool TemFiltro() { return RPV::TemFiltro(FiltroGravado()); }

bool PedidoCompartilhadoNoGrupo() {
  return KvAmbiente().PkGrupoEmpresas != 0 &&
         ExisteLinha("TIPOCADASTRO", {{"PK", TValor::Inteiro32(6)}, {"UTILIZAGRUPOEMPRESA", TValor::Texto("S")}});
}

void NovoPedido(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (PedidoCompartilhadoNoGrupo()) D.FieldByName("FK_GrupoEmpresas").SetAsInteger(KvAmbiente().PkGrupoEmpresas);
  NovoPedidoReduzido(Tela);
  AtribuiChave(D.FieldByName("FK_IntegradorMarketplace"), Configuracao("FK_IntegradorMarketplace").AsInteger());
}

void NovoPedidoReduzido(TTelaGenerica& Tela) {
  TCadPedidoVenda& T = Pedido(Tela);
  TKvClientDataSet& D = T.DataSet();
  D.FieldByName("DataEmissao").SetAsDateTime(Date());
  D.FieldByName("FK_SituacaoPedido").SetAsInteger(RPV::SituacaoEmAberto);
  D.FieldByName("DescricaoSituacao").SetAsString(RPV::DescricaoEmAberto);
  D.FieldByName("FK_TipoFrete").SetAsInteger(RPV::TipoFretePadrao(Configuracao("FK_TipoFreteVenda").AsInteger()));
  AtribuiChave(D.FieldByName("FK_TabelaPreco"), LeTabelaPreco());
  const int Cliente =
      T.ClienteRecebido != 0 ? T.ClienteRecebido : Configuracao("FK_ClienteDefaultVenda").AsInteger();
  AtribuiChave(D.FieldByName("FK_Entidades"), Cliente);
  AtribuiChave(D.FieldByName("FK_TipoCalculoIcms"), TipoCalculoIcmsPadrao(Cliente));
  D.FieldByName("FreteSeguroDespAcessBaseIpi").SetAsString(Configuracao("FreteSeguroDespAcessBaseIpi").AsString());
  AtribuiChave(D.FieldByName("FK_OpNotaFiscal"), Configuracao("FK_OpNotaFiscalOrcamento").AsInteger());
  D.FieldByName("FK_Usuarios").SetAsInteger(KvAmbiente().iPkUsuario);
  D.FieldByName("FaturaPorDesmembramento").SetAsString(Configuracao("FaturaPorDesmembramento").AsString());
}

void NovoPedidoComChave(TTelaGenerica& Tela) {
  TCadPedidoVenda& T = Pedido(Tela);
  if (!T.DataSet().EmEdicao()) return;
  const int Chave = T.DataSet().FieldByName("PK").AsInteger();
  if (const int Vendedor = VendedorDoUsuario(); Vendedor != 0 && !T.CarregandoOrcamento) {
    TKvClientDataSet& V = T.Registro.cdsVendedores;
    V.Append();
    V.FieldByName("FK_PedidoVenda").SetAsInteger(Chave);
    V.FieldByName("FK_Vendedor").SetAsInteger(Vendedor);
    V.Post();
  }
  if (!T.UsaOutrasInformacoes) return;
  TKvClientDataSet& Extra = *T.Registro.cdsMD_PedidoVenda;
  if (!Extra.IsEmpty()) return;
  Extra.Append();
  Extra.Post();
}

void NovoMD_PedidoVenda(TTelaGenerica& Tela) {
  TCadPedidoVenda& T = Pedido(Tela);
  TKvClientDataSet& Extra = *T.Registro.cdsMD_PedidoVenda;
  Extra.FieldByName("FK_PedidoVenda").SetAsInteger(T.DataSet().FieldByName("PK").AsInteger());
  const struct {
    const char* Campo;
    int Tipo;
  } Valores[] = {{"FKTC_TipoGravacao", 2}, {"FKTC_Pantones", 1}, {"FKTC_ArteFinal", 3}, {"FKTC_LayOut", 3},
                 {"FKTC_Fotolito", 3},     {"FKTC_Amostra", 1},  {"FKTC_CorteLaser", 1}};
  for (const auto& V : Valores) AtribuiChave(Extra.FieldByName(V.Campo), ValorCodigoUm(V.Tipo));
}

void ConfereAlteracao(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (RPV::SituacaoPermiteMudanca(D.FieldByName("FK_SituacaoPedido").AsInteger())) return;
  Mensagem(RPV::MensagemNaoAltera(D.FieldByName("DescricaoSituacao").AsString()), 2);
  Tela.Barra().BotaoAltera()->InterrompeProcesso();
}

void AlteracaoAceita(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!D.EmEdicao()) return;
  D.FieldByName("FK_SituacaoPedido").SetAsInteger(RPV::SituacaoEmAberto);
  D.FieldByName("DescricaoSituacao").SetAsString(RPV::DescricaoEmAberto);
}

void ConfereExclusao(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!RPV::SituacaoPermiteMudanca(D.FieldByName("FK_SituacaoPedido").AsInteger())) {
    Mensagem(RPV::MensagemNaoExclui(D.FieldByName("DescricaoSituacao").AsString()), 2);
    Tela.Barra().BotaoExclue()->InterrompeProcesso();
    return;
  }
  Pedido(Tela).OrcamentoExcluido = D.FieldByName("FK_Orcamento").AsInteger();
}

void ConfereNumero(TTelaGenerica& Tela) {
  if (!Tela.DataSet().EmEdicao()) return;
  // Toward the toolbar: its save checks the number itself, its cancel drops it.
  if (const TWinControl* Destino = Tela.ControleEntrando(); Destino && Destino->Parent() == &Tela.Barra()) return;
  if (Tela.RecusaCodigoExistente("NumeroPedidoVenda")) Tela.MantemFoco();
}

void IniciaInclusao(TTelaGenerica& Tela) { Pedido(Tela).NovoPedidoIniciado = true; }

void IniciaCancelamento(TTelaGenerica& Tela) {
  TCadPedidoVenda& T = Pedido(Tela);
  T.PulaVerificacaoCredito = true;
  T.NovoPedidoIniciado = false;
}

void TerminaCancelamento(TTelaGenerica& Tela) { Pedido(Tela).PulaVerificacaoCredito = false; }

void LocalizaArquivo(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!D.EmEdicao()) return;
  TOpenDialog Dialogo(&Tela);
  Dialogo.Title = "Arquivo";
  Dialogo.Filter = "Todos os arquivos (*.*)|*.*";
  if (Dialogo.Execute()) D.FieldByName("Arquivo").SetAsString(Dialogo.FileName);
}

void VisualizaArquivo(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!D.Active() || D.IsEmpty()) return;
  const std::string Arquivo = D.FieldByName("Arquivo").AsString();
  std::error_code Erro;
  if (Arquivo.empty() || !std::filesystem::exists(Arquivo, Erro)) {
    Mensagem("Arquivo não localizado.", 1);
    return;
  }
  // Programs and launchers are not run, whoever stored their path.
  AbreComProgramaDoSistema(Arquivo);
}

// The focus stays where it was: the stock query is not opened from the quantity.
void PressionaEstoque(TTelaGenerica& Tela) {
  if (auto* Estoque = dynamic_cast<TButton*>(Tela.FindComponent("BtnEstoque")); Estoque && Estoque->Enabled())
    Estoque->Click();
}

void AplicaConfiguracoes(TTelaGenerica& Tela) {
  EditavelPor(Tela, "FK_TabelaPreco", "AlteraTabelaPrecoLcto");
  EditavelPor(Tela, "FK_TipoCalculoIcms", "AlteraTipoCalculoIcmsLcto");
  EditavelPor(Tela, "DataEmissao", "EditaDataPedidoVenda");
  const bool PrazoPorItem = ConfiguracaoSim("PrazoEntregaSaida");
  MostraCampo(Tela, "DataEntrega", !PrazoPorItem);
  MostraCampo(Tela, "ObsPrazoEntrega", PrazoPorItem);
  if (!ConfiguracaoSim("UsaDesmembramentoProduto")) {
    MostraCampo(Tela, "FaturaPorDesmembramento", false);
    HabilitaEdicao(Tela.ControleDoCampo("FaturaPorDesmembramento"), false);
  }
  const bool PesoCalculado = ConfiguracaoSim("TotalizaPesoNoPedido");
  HabilitaEdicao(Tela.ControleDoCampo("PesoBruto"), !PesoCalculado);
  HabilitaEdicao(Tela.ControleDoCampo("PesoLiquido"), !PesoCalculado);
  if (ConfiguracaoSim("RepassaMensagemPedidoNota"))
    if (TLabel* Rotulo = RotuloDoCampo(Tela, "Mensagem")) Rotulo->SetCaption("Mensagem para Nota Fiscal");
  AjustaCaptionsPedido(RotuloDoCampo(Tela, "Referencia"), RotuloDoCampo(Tela, "Observacao"),
                       RotuloDoCampo(Tela, "LocalExpedicao"));
}

bool AplicaConfiguracoesReduzido(TTelaGenerica& Tela) {
  EditavelPor(Tela, "FK_TabelaPreco", "AlteraTabelaPrecoLcto");
  EditavelPor(Tela, "DataEmissao", "EditaDataPedidoVenda");
  AjustaCaptionsPedido(RotuloDoCampo(Tela, "Referencia"), RotuloDoCampo(Tela, "Observacao"),
                       RotuloDoCampo(Tela, "LocalExpedicao"));
  if (ConfiguracaoSim("VendaPorMarca")) return false;
  for (const char* Campo : {"FK_Marcas", "NumeroPedidoCliente"}) MostraCampo(Tela, Campo, false);
  if (auto* Marca = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo("FK_Marcas")))
    if (TControl* Codigo = Marca->EditAssociado()) Codigo->SetVisible(false);
  return true;
}

}  // namespace RegrasCadPedidoVenda
