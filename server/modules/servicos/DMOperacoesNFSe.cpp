#include "server/modules/Modulos.h"
#include "server/modules/cadastros/SegredosConfiguracao.h"
#include "server/modules/fiscal/ConsultasDFe.h"
#include "server/modules/servicos/ParcelasNotaServico.h"

// What the service invoice's electronic operations read while they fill
// the RPS, transmit it to the municipality and print the DANFSe, and what
// they stamp on the invoice.
namespace {

std::vector<std::string> SegredosEmpresaNFSe() {
  std::vector<std::string> R = SegredosConfiguracaoFaturamento();
  R.push_back("CONFIGURACAOCOMUM.ENVIOEMAILSENHA");
  return R;
}

const std::string SqlEmpresasNFSe =
    "select " + ColunasDe("E", "Nome NomeReduz InscrEstad Cnpj CCM CNAE CodigoMunicipio SimplesNacional "
                               "FK_RegimeEspecialTributacao Endereco Numero Complemento Bairro Municipio CEP "
                               "Telefone Fax") + ",\n"
    "  U.SiglaEstados, U.CodigoIbge as CodigoIbgeUF,\n"
    "  (select first 1 I.EnderecoInternet from EmpresaInternet I\n"
    "    where I.FK_Empresas = E.Pk and I.FK_TipoEnderecoInternet = 1 order by I.Pk) as Email,\n"
    "  " + ColunasDe("F", "DiretorioNFSeArquivosXML DiretorioArquivoDANFSe NumeroViasDanfe AmbienteProducaoNFe "
                          "FormatoDANFE ArquivoLogoNFe NumeroCertificadoDigital SenhaCertificadoDigital "
                          "NFeProxyHost NFeProxyPort NFeProxyUser NFeProxyPass NFSeCNPJPrefeitura "
                          "NFSeNomePrefeitura NFSeWSSenha NFSeWSUser NFSeWSFraseSecr NFSeWSChaveAcesso "
                          "NFSeWSChaveAutoriz EnviarEmailAoTransmitirNFe EmailAdicionalNFe "
                          "SalvarDanfeComNomeCliente PedidoCompraNaNFe") + ",\n"
    "  " + ColunasDe("C", "DiretorioSchemas EnvioEmailConta EnvioEmailNome EnvioEmailHost EnvioEmailUsuario "
                          "EnvioEmailSenha EnvioEmailPorta EnvioEmailUsaSSL EnvioEmailUsaTLS") + "\n"
    "from Empresas E\n"
    "  left outer join ConfiguracaoComum C on 1 = 1\n"
    "  left outer join Estados U on U.Pk = E.FK_Estados\n"
    "  left outer join ConfiguracaoFaturamento F on F.FK_Empresas = E.Pk\n"
    "where E.Pk = :iFK_Empresas";

// The RPS columns the invoice's own screen keeps and the customer's order
// the RPS cites are read as expressions, so that the answer written back
// leaves them as stored; the verification
// code is read so that an emitted NFS-e is stored with it.
const std::string SqlNotasFiscaisNFSe =
    "select " + ColunasDe("N", "Pk") + ",\n"
    "  cast(N.FK_SituacaoTributariaISS as integer) as FK_SituacaoTributariaISS,\n"
    "  cast(N.ServicoNoMunicipio as varchar(1)) as ServicoNoMunicipio,\n"
    "  N.CodigoNota, cast(N.CodigoRPS as integer) as CodigoRPS, N.DataEmissao,\n"
    "  cast(N.DataEmissaoRPS as date) as DataEmissaoRPS, cast(N.HoraEmissaoRPS as time) as HoraEmissaoRPS,\n"
    "  cast(N.DataReferencia as date) as DataReferencia,\n"
    "  " + ColunasDe("N", "ValorTotalDesconto ValorTotalImpostos ValorServico") + ",\n"
    "  cast(N.PercentualIss as numeric(9, 2)) as PercentualIss,\n"
    "  cast(N.PedidoCliente as varchar(20)) as PedidoCliente,\n"
    "  " + ColunasDe("N", "ValorIss ValorPisServico ValorCofinsServico ValorPisRetido ValorCofinsRetido "
                          "ValorIrRetido ValorCSLL ValorInss TotalNotaSaida CNPJ CPF RG DocumentoEstrangeiro "
                          "NomeCliente InscEstadual InscricaoCCM Telefone MensagemAdicional MensagemFiscal "
                          "MensagemCalculada BaseIR BaseInss ChaveNFe ProtocoloNFe ReciboNFe FormaEmissaoNFe "
                          "DataRecebimentoNFe HoraRecebimentoNFe ProtocoloDPEC DataRecebimentoDPEC "
                          "HoraRecebimentoDPEC FK_SerieNota FK_Entidades AliquotaIcmsSimples StatusNota "
                          "ProtocoloCancNFe DataCancelamento MotivoCancelamento NotaEmitida CodigoVerificacaoNFS") + ",\n"
    "  S.SerieRPS,\n"
    "  " + ColunasDe("O", "PercentualInss PercentualIR PercentualCSLL RetemIss CodigoServico "
                          "CodigoTributacaoMunicipio") + ",\n"
    "  D.PessoaJuridica, D.FK_Paises,\n"
    "  " + ColunasDe("EN", "Endereco Numero Complemento Bairro Cidade CEP UF CodigoMunicipio") + ",\n"
    "  P.CodigoBacen, P.Nome as NomePais\n"
    "from NotaFiscalSaida N\n"
    "  left outer join SerieNota S on S.Pk = N.FK_SerieNota\n"
    "  left outer join OpNotaFiscal O on O.Pk = N.FK_OpNotaFiscal\n"
    "  left outer join Entidades D on D.Pk = N.FK_Entidades\n"
    "  left outer join Paises P on P.Pk = D.FK_Paises\n"
    "  left outer join EnderecosNFSaida EN on EN.FK_NotaFiscalSaida = N.Pk and EN.FK_TipoEndereco = 2\n"
    "where N.FK_Empresas = :iFk_Empresas\n"
    "  and (N.Pk = :iPk or (" + FaixaNotasSaida() + "))";

// The service lines: those that carry a product's variant.
const std::string SqlItensNFSe =
    "select " + ColunasDe("I", "Pk") + ", cast(I.CodItem as smallint) as CodItem,\n"
    "  " + ColunasDe("I", "DescricaoProduto") + ", U.CodigoUnidade,\n"
    "  " + ColunasDe("I", "QuantidadeItem ValorUnitario ValorTotal DescontoProporcional AliquotaIss ValorIss "
                          "BasePis AliquotaPis ValorPis BaseCofins AliquotaCofins ValorCofins") + ",\n"
    "  PR.TributadoInss\n"
    "from ItensNotaFiscalSaida I\n"
    "  left outer join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
    "  left outer join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
    "  left outer join Produtos PR on PR.Pk = G.FK_Produtos\n"
    "where I.FK_NotaFiscalSaida = :Pk and I.FK_GradeProdutos is not null\n"
    "order by I.CodItem, I.Pk";

// A nested read-only detail of the service invoice.
DefinicaoQuery DetalheNFSe(const char* Nome, std::string Sql) {
  return {.Nome = Nome, .Sql = std::move(Sql), .Transacao = "TrNFSe", .Mestre = "QNotasFiscais"};
}

}  // namespace

extern const DefinicaoModulo DMOperacoesNFSe{
    .Classe = "TRDMOperacoesNFSe",
    .Transacoes = {{"TrNFSe"}, {"TrCancelaNFe"}, {"TrCartaCorrecao"}},
    .Atualizacoes = {{.Nome = "updNotasFiscais", .Tabela = "NOTAFISCALSAIDA"},
                     {.Nome = "updCancelaNFe", .Tabela = "NOTAFISCALSAIDA"},
                     {.Nome = "updCartaCorrecao", .Tabela = "CARTACORRECAO"}},
    .Queries = {{.Nome = "QEmpresas", .Sql = SqlEmpresasNFSe, .Transacao = "TrNFSe", .Segredos = SegredosEmpresaNFSe()},
                {.Nome = "QNotasFiscais",
                 .Sql = SqlNotasFiscaisNFSe,
                 .Transacao = "TrNFSe",
                 .Atualizacao = "updNotasFiscais"},
                DetalheNFSe("QItensNotaFiscal", SqlItensNFSe),
                DetalheNFSe("QParcelas", SqlParcelasNotaServico()),
                DetalheNFSe("QEmailsNFe", SqlEmailsNotaECarta("NotaFiscalSaida N", "N.Pk = :Pk")),
                ConsultaNFsTransmitir("TrNFSe"),
                ConsultaCancelaNFe(),
                ConsultaEmailsCancNFe(),
                ConsultaCartaCorrecao(),
                ConsultaIrregularidades(),
                ConsultaEmailsCCe()},
    .Provedores = {{.Nome = "dspEmpresas",
                    .DataSet = "QEmpresas",
                    .Papel = TPapelProvedor::SegredosEmClaro,
                    .SomenteLeitura = true,
                    .FormsDosSegredos = {"CadNotaFiscalServico", "OperacoesNFSe"},
                    .ParamEmpresa = "iFK_Empresas"},
                   {.Nome = "dspNotasFiscais", .DataSet = "QNotasFiscais"},
                   {.Nome = "dspNFsTransmitir", .DataSet = "QNFsTransmitir", .SomenteLeitura = true},
                   {.Nome = "dspCancelaNFe", .DataSet = "QCancelaNFe"},
                   {.Nome = "dspCartaCorrecao", .DataSet = "QCartaCorrecao"}},
};
