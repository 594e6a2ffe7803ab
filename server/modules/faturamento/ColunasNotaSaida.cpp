#include "server/modules/faturamento/ColunasNotaSaida.h"

namespace ColunasNotaSaida {

const std::vector<std::string>& Cabecalho() {
  static const std::vector<std::string> Colunas{
    "PK", "FK_EMPRESAS", "FK_ENTIDADETRANSPORTADORA", "FK_ENTIDADES", "FK_SERIENOTA", "FK_OPNOTAFISCAL",
    "FK_TABELAPRECOVENDA", "FK_TIPOFRETE", "FK_TIPOCALCULOICMS", "Fk_FinalidadeEmissaoNF", "FK_IntegradorMarketplace",
    "DATAEMISSAO", "CODIGONOTA", "CODIGORPS", "HoraEmissaoRPS", "PERCPRIMEIRODESCONT", "VALORPRIMEIRODESC",
    "REFERENCIAPRIMDESC", "PERCSEGUNDODESCONTO", "VALORSEGUNDODESCONT", "REFERENCIASEGUNDESC", "VALORTOTALDESCONTO",
    "VALORFRETE", "VALORSERVICO", "VALORSEGURO", "ValorDespAcessoria", "BASEICMS", "TOTALICMS", "BASEICMSSUBSTTRIB",
    "VALORICMSSUBSTTRIB", "TOTALMERCADORIAS", "BASEIPI", "TOTALIPI", "TOTALNOTASAIDA", "MARCACOMPLEMENTO",
    "NUMEROCOMPLEMENTO", "TOTALVOLUMES", "ESPECIECOMPLEMENTO", "TOTALPESOBRUTO", "TOTALPESOLIQUIDO", "PLACAVEICULO",
    "PEDIDOCLIENTE", "UFPLACAVEICULO", "MensagemAdicional", "VALORISS", "OBSERVACAODESCONTO", "NOTAEMITIDA",
    "ValorOutrosImpServ", "MensagemFiscal", "NotaServico", "DataSaida", "HoraSaida", "eMail", "InscricaoCCM",
    "PercentualISS", "ServicoNoMunicipio", "ValorINSS", "DataEmissaoRPS", "EntradaSaida", "ValorCSLL",
    "ValorEquiptosServico", "ValorVTServico", "FreteSeguroDespAcessBaseIpi", "AutenticacaoDigital", "DataReferencia",
    "ValorIcmsZFM", "ValorPisZFM", "ValorCofinsZFM", "StatusNota", "MensagemCalculada", "FK_MensagemCalculada",
    "AliquotaIcmsSimples", "ValorIcmsSimples", "ValorII", "ValorPisServico", "ValorCofinsServico",
    "ValorPisMercadorias", "ValorCofinsMercadorias", "ValorPisRetido", "ValorCofinsRetido", "BaseIr", "BaseInss",
    "ValorIRRetido", "PlacaReboque", "UFPlacaReboque", "RNTCVeiculo", "RNTCReboque", "ChaveNFe", "ProtocoloNFe",
    "ReciboNfe", "FormaEmissaoNFe", "ProtocoloCancNfe", "DataRecebimentoNFe", "HoraRecebimentoNFe",
    "FK_NFOrgigemNFComplemnetar", "DespesasAduaneiras", "ProtocoloDPEC", "DataRecebimentoDPEC", "HoraRecebimentoDPEC",
    "ExportacaoLocalEmbarque", "ExportacaoUFEmbarque", "ExportacaoLocalSaida", "ExportacaoUFSaida",
    "ExportacaoLocalDespacho", "InibeLctoEstoque", "ValorTotalImpostos", "FK_SituacaoTributariaIss",
    "ValorIcmsInterEstUFDestino", "ValorIcmsInterEstUFRemetente", "ValorFCPUFDestino", "ValorIpiDevolvido",
    "BaseFCPST", "ValorFCPST", "ValorFCPSTAnterior", "BaseIBSCBS", "ValorIBSUF", "ValorIBSMun", "ValorIBS",
    "ValorCBS", "ValorDiferimentoIBSUF", "ValorDiferimentoIBSMun", "ValorDiferimentoCBS", "ValorDevTribIBSUF",
    "ValorDevTribIBSMun", "ValorDevTribCBS", "ValorIS", "EnteGovernamental", "PercRedutorCompraGov",
    "OperacaoGovernamental"
  };
  return Colunas;
}

const std::vector<std::string>& Itens() {
  static const std::vector<std::string> Colunas{
    "Pk", "FK_GradeProdutos", "FK_NotaFiscalSaida", "FK_UnidadeMedida", "CodItem", "FK_NaturezaFiscal",
    "DescricaoProduto", "InformacoesAdicionais", "InformacoesCalculada", "QuantidadeItem", "ValorUnitario",
    "ValorUnitarioBruto", "AliquotaIPI", "AliquotaIcms", "ReducaoIcms", "PesoLiquido", "PesoBruto", "ValorTotal",
    "ValorIcms", "ValorIpi", "PercentualDesconto", "DescontoProporcional", "BaseIcms", "BaseIpi", "FreteProporcional",
    "SeguroProporcional", "DespAcessoriaProporcional", "QuantidadeEstoque", "TributadoInss", "BaseIcmsSubstTrib",
    "ValorIcmsSubstTrib", "IvaSubstTrib", "FK_OrigemMercadoria", "FK_SituacaoTributariaIcms",
    "FK_SituacaoTributariaIpi", "BaseII", "AliquotaII", "DespesasAduaneiras", "ValorII", "ValorIOFImportacao",
    "ValorAFRMM", "FK_TipoCalculoPisCofins", "FK_SituacaoTributariaPis", "FK_SituacaoTributariaCofins", "BasePis",
    "AliquotaPis", "ValorUnitarioPis", "ValorPis", "BaseCofins", "AliquotaCofins", "ValorUnitarioCofins",
    "ValorCofins", "AliquotaIss", "ValorIss", "CodigoServico", "AliquotaIcmsSubstTrib", "ReducaoIcmsSubstTrib",
    "ValorMatPrimaBenef", "FK_SituacaoTributariaSimples", "ValorIcmsSimples", "BaseIcmsSTAnterior",
    "ValorIcmsSTAnterior", "ValorIcmsZFM", "ValorPisZFM", "ValorCofinsZFM", "NumeroPedidoCliente",
    "ItemPedidoCliente", "ClassificacaoIpi", "PercentualTotalImpostos", "ValorTotalImpostos", "FK_ProdutosFCI",
    "FK_PedidoFaseExterna", "CEST", "FK_EnquadramentoIpi", "BaseIcmsUFDestino", "AliquotaFCPUFDestino",
    "AliquotaIcmsUFDestino", "AliquotaIcmsInterestadual", "PercPartilhaInterestadual", "ValorFCPUFDestino",
    "ValorIcmsInterEstUFDestino", "ValorIcmsInterEstUFRemetente", "PercIcmsDiferido", "ValorIcmsDiferido",
    "ValorIcmsOperacao", "PercentualIpiDevolvido", "ValorIpiDevolvido", "CalculaSTPorCargaMedia", "STDigitada",
    "BaseFCPST", "PercFCPST", "ValorFCPST", "BaseFCPSTAnterior", "PercFCPSTAnterior", "ValorFCPSTAnterior",
    "PercIcmsSTAnterior", "ReducaoIcmsEfetivo", "BaseIcmsEfetivo", "AliquotaIcmsEfetivo", "ValorIcmsEfetivo", "QuantidadeTributavel",
    "ValorUnitarioTributavel", "FK_UnidadeTributavel", "ValorIcmsSubstituto", "IncorporaNoTotal",
    "CSTIBSCBS", "CClassTrib", "BaseIBSCBS", "AliquotaIBSUF", "ValorIBSUF", "AliquotaIBSMun", "ValorIBSMun",
    "AliquotaCBS", "ValorCBS", "PercReducaoIBS", "PercReducaoCBS", "AliqEfetIBSUF", "AliqEfetIBSMun", "AliqEfetCBS",
    "PercDiferimento", "ValorDiferimentoIBSUF", "ValorDiferimentoIBSMun", "ValorDiferimentoCBS", "ValorDevTribIBSUF",
    "ValorDevTribIBSMun", "ValorDevTribCBS", "ValorIBS", "CSTIS", "CClassTribIS", "BaseIS", "AliquotaIS", "ValorIS",
    "AliqCompraGovIBSUF", "ValorCompraGovIBSUF", "AliqCompraGovIBSMun", "ValorCompraGovIBSMun", "AliqCompraGovCBS",
    "ValorCompraGovCBS"
  };
  return Colunas;
}

std::string Lista(const std::vector<std::string>& Colunas, const char* Separador, const char* Formato,
                  const std::set<std::string>& Fora) {
  std::string R;
  for (const std::string& C : Colunas) {
    if (Fora.count(C)) continue;
    if (!R.empty()) R += Separador;
    std::string Parte = Formato;
    for (size_t I; (I = Parte.find('@')) != std::string::npos;) Parte.replace(I, 1, C);
    R += Parte;
  }
  return R;
}

}  // namespace ColunasNotaSaida
