// The settings of this station kept in the client settings file: the
// invoice series, the order and quotation layouts, the price table, the CRM
// defaults, two folders, the certificate file and two switches.
#include "forms/balcao/ConfigEstacaoRegras.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"

namespace {

namespace CT = CamposTela;

DefinicaoCampo LookupEstacao(const char* Campo, const char* Caption, const char* Lookup, const char* Nome) {
  DefinicaoCampo C = CT::Lookup(Campo, Caption, Lookup);
  C.Nome = Nome;
  return C;
}

DefinicaoCampo TextoEstacao(const char* Campo, const char* Caption, const char* Nome) {
  DefinicaoCampo C = CT::Texto(Campo, Caption, 250, false, 60);
  C.Nome = Nome;
  return C;
}

DefinicaoCampo MarcaEstacao(const char* Campo, const char* Caption, const char* Nome) {
  DefinicaoCampo C = CT::SimNao(Campo, Caption);
  C.Nome = Nome;
  return C;
}

}  // namespace

extern const DefinicaoTela ConfigEstacao{
    .Classe = "TConfigEstacao",
    .Caption = "Configurações da Estação",
    .Rotina = "AbreConfigEstacao",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {LookupEstacao("SerieNota", "Serie Nota Fiscal", "SerieNotaProdutos", "DBLCBSerieNotaFiscal"),
               LookupEstacao("ConfigPedido", "Configuração do Pedido de Venda", "ConfiguracaoFormulariosFinalidade",
                             "DbLCBConfigPedVenda"),
               LookupEstacao("ConfigOrcamento", "Configuração de Orcamento", "ConfiguracaoFormulariosFinalidade",
                             "DbLCBConfigOrcamento"),
               LookupEstacao("TabelaPreco", "Tabela de Preço Default", "TabelaPrecoVenda", "DBLCBTabelaPreco"),
               LookupEstacao("CanalContato", "Canal Contato", "CanalContato", "DbLCBCanalContato"),
               LookupEstacao("FormaConhecimento", "Forma Conhecimento", "FormaConhecimento", "DbLCBFormaConhecimento"),
               LookupEstacao("PrioridadeExecucao", "Prioridade Execução", "PrioridadeExecucao",
                             "DbLCBPrioridadeExecucao"),
               TextoEstacao("DirIntegracaoVendasRemota", "Diretório de Integração para Vendas Remota",
                            "ECDirIntegracaoVendasremota"),
               TextoEstacao("DirExportaPedido", "Diretório para exportação dos Pedidos de Venda",
                            "ECDirExportaPedidoVenda"),
               TextoEstacao("ArqCertDigital", "Arquivo do Certificado Digital (*.pfx)", "ECArquivoPFX"),
               MarcaEstacao("CertificadoComCapicom", "Usa certificado digital com Capicom", "CBCertificadoComCapicom"),
               MarcaEstacao("EnviaEMailDireto", "Envia e-mail Direto (sem uso de gerenciador de e-mails)",
                            "CBEnviaEmailDireto")},
    .Padroes = {{"CertificadoComCapicom", "N"}, {"EnviaEMailDireto", "N"}},
    .Botoes = {{"BtnDirIntegracaoVendasremotaBtnDiretorioSchemas", "Pasta &Vendas Remota"},
               {"BtnDirExportaPedidoVenda", "Pasta &Pedidos"},
               {"BtnArquivoLogo", "Arquivo Cer&tificado"}},
    .Eventos = {{"TConfigEstacao", "OnShow", RegrasConfigEstacao::Carrega},
                {"BtnDirIntegracaoVendasremotaBtnDiretorioSchemas", "OnClick",
                 [](TTelaGenerica& Tela) { RegrasConfigEstacao::EscolhePasta(Tela, "DirIntegracaoVendasRemota"); }},
                {"BtnDirExportaPedidoVenda", "OnClick",
                 [](TTelaGenerica& Tela) { RegrasConfigEstacao::EscolhePasta(Tela, "DirExportaPedido"); }},
                {"BtnArquivoLogo", "OnClick", RegrasConfigEstacao::EscolheCertificado}},
    .Execucao = {.Texto = "Gravando Configurações da Estação", .Executa = RegrasConfigEstacao::Grava},
};
