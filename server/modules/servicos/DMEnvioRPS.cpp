/*
 * Serves two flows over the same invoices, all in the transaction trEnvioRPS. For sending,
 * qEnvioRPS lists the RPS of one series, and its lines and installments follow as details of the
 * current row. For the return, qRetornoRPS finds the invoice by company, RPS number and series
 * letters, and its items, receivable titles and customer e-mails hang from it, with the
 * installments one level lower under the titles. The sending side is read-only, while the invoice,
 * titles and installments of the return each have an update object. The company and the series
 * lookup stand alone, without a master.
 */
#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltrosConsulta.h"
#include "server/modules/fiscal/ConsultasDFe.h"
#include "server/modules/servicos/ParcelasNotaServico.h"

// What the RPS batch file and the municipality's return file read and
// write: the company, the RPS of a series with their lines and
// installments, a series by its RPS letters, and the RPS a return line names
// with its receivable titles.
namespace {

// The RPS series of the company (model 999) over alias S.
const char* const SerieRps =
    "S.FK_Empresas = N.FK_Empresas\n"
    "  and exists (select 1 from ModeloDocumentoFiscal M where M.Pk = S.FK_ModeloDocumentoFiscal and M.Codigo = '999')";

// SerieRps mentions both S and N, so those two aliases must stay. The payment condition and the
// description are subselects taking the first row, since joining titles or lines would repeat the
// RPS once per match. Address types 2 and 6 are joined separately and come out null when absent;
// two addresses of one type would double the row. An RPS number of null or 0 means the invoice is
// not listed. Unless sInclueEmitidos is 'S', an invoice that already has a CodigoNota is left out:
// RPS 15 with CodigoNota 0 is listed, with CodigoNota 320 it is not.
const std::string SqlEnvioRPS =
    "select " + ColunasDe("N", "Pk CodigoNota CodigoRps StatusNota DataEmissao DataEmissaoRPS HoraEmissaoRPS "
                               "NomeCliente ValorServico ValorTotalDesconto TotalNotaSaida CNPJ CPF InscricaoCCM "
                               "InscEstadual MotivoCancelamento FK_SituacaoTributariaIss Email ServicoNoMunicipio "
                               "ValorIRRetido ValorPISRetido ValorCOFINSRetido ValorCSLL ValorOutrosImpServ ValorINSS "
                               "ValorISS ValorTotalImpostos PercentualIss MensagemFiscal MensagemAdicional "
                               "MensagemCalculada PedidoCliente") + ",\n"
    "  " + ColunasDe("EN", "Endereco Numero Complemento Bairro Cidade UF CEP CodigoMunicipio") + ",\n"
    "  ES.Endereco as EnderecoServico, ES.Numero as NumeroEndServico, ES.Complemento as ComplementoEndServico,\n"
    "  ES.Bairro as BairroEndServico, ES.Cidade as CidadeEndServico, ES.UF as UFEndServico,\n"
    "  ES.CEP as CEPEndServico, ES.CodigoMunicipio as CodigoMunicipioServico,\n"
    "  O.CodigoServico, O.RetemISS, S.SerieNotaFiscal, S.SerieRPS, D.FK_Paises,\n"
    "  P.CodigoBarueri as CodigoPaisBarueri,\n"
    "  (select first 1 CP.Descricao from TituloPagarReceber T\n"
    "    join CondicaoPagamento CP on CP.Pk = T.FK_CondicaoPagamento\n"
    "    where T.FK_NotaFiscalSaida = N.Pk order by T.Pk) as CondicaoPagamento,\n"
    "  (select first 1 I.DescricaoProduto from ItensNotaFiscalSaida I\n"
    "    where I.FK_NotaFiscalSaida = N.Pk order by I.CodItem, I.Pk) as Discriminacao\n"
    "from NotaFiscalSaida N\n"
    "  join SerieNota S on S.Pk = N.FK_SerieNota and " + SerieRps + "\n"
    "  left outer join OpNotaFiscal O on O.Pk = N.FK_OpNotaFiscal\n"
    "  left outer join Entidades D on D.Pk = N.FK_Entidades\n"
    "  left outer join Paises P on P.Pk = D.FK_Paises\n"
    "  left outer join EnderecosNFSaida EN on EN.FK_NotaFiscalSaida = N.Pk and EN.FK_TipoEndereco = 2\n"
    "  left outer join EnderecosNFSaida ES on ES.FK_NotaFiscalSaida = N.Pk and ES.FK_TipoEndereco = 6\n"
    "where N.FK_Empresas = :Fk_Empresa and N.NotaServico = 'S' and coalesce(N.CodigoRps, 0) <> 0\n"
    "  and N.FK_SerieNota = :iPkSerieNota\n"
    "  and " + Periodo("N.DataEmissaoRPS", "dEmissaoInicial", "dEmissaoFinal") + "\n"
    "  and " + SenaoZero("iRPSInicial", "N.CodigoRps >= :iRPSInicial") + "\n"
    "  and " + SenaoZero("iRPSFinal", "N.CodigoRps <= :iRPSFinal") + "\n"
    "  and (cast(:sInclueEmitidos as varchar(1)) = 'S' or coalesce(N.CodigoNota, 0) = 0)\n"
    "order by N.CodigoRps, N.Pk";

// The invoice's columns the return writes; the customer is read as an
// expression, so that it is left as stored.
const std::string SqlRetornoRPS =
    "select " + ColunasDe("N", "Pk NotaEmitida CodigoNota CodigoRps StatusNota DataEmissao DataEmissaoRPS "
                               "FK_Empresas NotaServico FK_FinalidadeEmissaoNF Fk_SerieNota CodigoVerificacaoNFS "
                               "Email") + ",\n"
    "  cast(N.Fk_Entidades as integer) as Fk_Entidades, S.SerieRPS\n"
    "from NotaFiscalSaida N\n"
    "  join SerieNota S on S.Pk = N.FK_SerieNota and " + SerieRps + "\n"
    "where N.FK_Empresas = :iFK_Empresas and N.CodigoRps = :iCodigoRPS and S.SerieRPS = :sSerieRPS";

// Gives each query of this module the same transaction, so that masters and details are read in
// one. The last three arguments are all plain char pointers, so swapping them still compiles: the
// update object comes first, then the master, then the link field. A read-only detail therefore
// has to pass an empty third argument before its master, as qEnvioItensRPS does, whereas
// qRetornoRPS stops after its update object.
DefinicaoQuery QueryEnvioRps(const char* Nome, std::string Sql, const char* Atualizacao = "", const char* Mestre = "",
                             const char* FieldLink = "") {
  // Sql was taken by value and is moved into the result, so it must not be read after this point.
  // Designated initialisers have to follow the declaration order of the fields.
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = "trEnvioRPS",
          .Atualizacao = Atualizacao,
          .Mestre = Mestre,
          .FieldLink = FieldLink};
}

}  // namespace

// A detail's parameter bears the name of a column of its master: :Pk is the invoice's key in
// QTitulosReceber but the title's key in QParcelasReceber, and :Fk_Entidades comes from the cast
// column of qRetornoRPS. Renaming or dropping such a column breaks the detail. Each FieldLink
// names a column its own select must keep returning. P_DadosPedidoClienteNFE is outer joined on 1
// = 1, so a line without order data is still sent. qSerieRPS spells out the model 999 test because
// SerieRps needs the alias N, which it lacks. Only dspRetornoRPS accepts changes.
extern const DefinicaoModulo DMEnvioRPS{
    .Classe = "TRDmEnvioRPS",
    .Transacoes = {{"trEnvioRPS"}},
    .Atualizacoes = {{.Nome = "updRetornoRPS", .Tabela = "NOTAFISCALSAIDA"},
                     {.Nome = "updTitulosReceber", .Tabela = "TITULOPAGARRECEBER"},
                     {.Nome = "updParcelasReceber", .Tabela = "PARCPAGARRECEBER"}},
    .Queries =
        {QueryEnvioRps("qEmpresas",
                       "select " + ColunasDe("E", "CCM CodigoMunicipio CNPJ Nome Telefone SimplesNacional") + ",\n"
                       "  (select first 1 I.EnderecoInternet from EmpresaInternet I\n"
                       "    where I.FK_Empresas = E.Pk and I.FK_TipoEnderecoInternet = 1 order by I.Pk) as Email,\n"
                       "  (select first 1 I.EnderecoInternet from EmpresaInternet I\n"
                       "    where I.FK_Empresas = E.Pk and I.FK_TipoEnderecoInternet = 2 order by I.Pk) as Site\n"
                       "from Empresas E\n"
                       "where E.Pk = :iPkEmpresas"),
         QueryEnvioRps("qEnvioRPS", SqlEnvioRPS),
         QueryEnvioRps("qEnvioItensRPS",
                       "select cast(I.CodItem as smallint) as CodItem, " +
                           ColunasDe("I", "DescricaoProduto QuantidadeItem ValorUnitario ValorTotal") + ",\n"
                       "  PC.INumeroPedidoVenda, PC.sNumeroPedidoCliente, PC.iItemPedidoCliente\n"
                       "from ItensNotaFiscalSaida I\n"
                       "  left outer join P_DadosPedidoClienteNFE(I.Pk) PC on 1 = 1\n"
                       "where I.FK_NotaFiscalSaida = :Pk\n"
                       "order by I.CodItem, I.Pk",
                       "", "qEnvioRPS"),
         QueryEnvioRps("QParcPagarReceber", SqlParcelasNotaServico(", P.DocumentoParcela"), "", "qEnvioRPS"),
         QueryEnvioRps("qSerieRPS",
                       "select S.Pk\n"
                       "from SerieNota S\n"
                       "where S.FK_Empresas = :iFK_Empresas and S.SerieRPS = :SerieRPS\n"
                       "  and exists (select 1 from ModeloDocumentoFiscal M\n"
                       "    where M.Pk = S.FK_ModeloDocumentoFiscal and M.Codigo = '999')\n"
                       "order by S.Pk"),
         QueryEnvioRps("qRetornoRPS", SqlRetornoRPS, "updRetornoRPS"),
         QueryEnvioRps("QItensRetorno",
                       "select I.DescricaoProduto\n"
                       "from ItensNotaFiscalSaida I\n"
                       "where I.FK_NotaFiscalSaida = :Pk\n"
                       "order by I.CodItem, I.Pk",
                       "", "qRetornoRPS"),
         QueryEnvioRps("QTitulosReceber",
                       "select T.Pk, T.FK_NotaFiscalSaida, T.DescricaoHistorico, T.Documento,\n"
                       "  TD.Codigo as CodigoTipoDocumento\n"
                       "from TituloPagarReceber T\n"
                       "  left outer join TipoDocumento TD on TD.Pk = T.FK_TipoDocumento\n"
                       "where T.FK_NotaFiscalSaida = :Pk and T.PagarReceber = 'R'\n"
                       "order by T.Pk",
                       "updTitulosReceber", "qRetornoRPS", "FK_NOTAFISCALSAIDA"),
         QueryEnvioRps("QParcelasReceber",
                       "select P.Pk, P.FK_TituloPagarReceber, P.DocumentoParcela\n"
                       "from ParcPagarReceber P\n"
                       "where P.FK_TituloPagarReceber = :Pk\n"
                       "order by P.NumeroDaParcela, P.Pk",
                       "updParcelasReceber", "QTitulosReceber", "FK_TITULOPAGARRECEBER"),
         QueryEnvioRps("QEmailsCliente",
                       std::string("select EI.FK_Entidades, EI.EnderecoInternet\n"
                                   "from EntidadesInternet EI\n"
                                   "where EI.FK_Entidades = :Fk_Entidades and ") +
                           EmailNFe + "\n"
                           "order by EI.Pk",
                       "", "qRetornoRPS", "FK_ENTIDADES")},
    .Provedores = {{.Nome = "dspEmpresas", .DataSet = "qEmpresas", .SomenteLeitura = true},
                   {.Nome = "dspEnvioRPS", .DataSet = "qEnvioRPS", .SomenteLeitura = true},
                   {.Nome = "dspSerieRPS", .DataSet = "qSerieRPS", .SomenteLeitura = true},
                   {.Nome = "dspRetornoRPS", .DataSet = "qRetornoRPS"}},
};
