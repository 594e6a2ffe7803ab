/*
 * Builds the SQL and the module definition behind the fiscal document operations. ColunasDe
 * expands short column lists into aliased ones, the SqlXxx constants hold the longest selects, and
 * QueryDFe, DetalheDFe and GrupoMDF wrap SQL into top-level queries, details and manifest groups.
 * The ConsultaXxx functions return single query definitions and have external linkage, unlike the
 * helpers in the unnamed namespace. DMOperacoesDFe then gathers everything. The constants are
 * initialised at run time in the order they are written, so they must stay above the module that
 * copies them.
 */
#include "server/modules/Modulos.h"
#include "server/modules/cadastros/SegredosConfiguracao.h"
#include "server/modules/consultas/FiltrosConsulta.h"
#include "server/modules/fiscal/ConsultasDFe.h"

// What the fiscal documents' operations read and stamp while they transmit,
// cancel, void, correct, compress and mail NF-e, issue MDF-e and GNRE and
// keep the distribution service's documents.

std::string ColunasDe(const std::string& A, const std::string& Lista) {
  // Stays empty for a list that is empty or all blanks; a select built from such a list would have
  // no columns and be invalid SQL.
  std::string R;
  // Starts at the first character that is not a blank, so leading blanks do not produce an empty
  // name such as "E.".
  size_t Inicio = Lista.find_first_not_of(' ');
  // Each turn handles one name. With alias X and the list "Pk FK_MDF", the first turn starts at 0
  // and the second at 3, and the result is "X.Pk, X.FK_MDF".
  while (Inicio != std::string::npos) {
    // Only the blank separates names. A comma, tab or line break inside the list would become part
    // of a column name, which is why the lists are written as adjacent literals that each end in a
    // blank before the next begins.
    const size_t Fim = Lista.find(' ', Inicio);
    // The comma goes before every name but the first, so the result has none at either end and
    // callers add their own before further columns.
    if (!R.empty()) R += ", ";
    // The last name has no blank after it, so Fim is npos and the rest of the list is taken. For
    // "Pk FK_MDF" the first turn takes two characters from 0, and the second takes everything from
    // 3. The alias is put in front without any check that the query defines it.
    R += A + "." + Lista.substr(Inicio, Fim == std::string::npos ? std::string::npos : Fim - Inicio);
    // Skips a run of blanks, so double spaces do no harm. After the last name the search starts at
    // the list's end, finds nothing and returns npos, which ends the loop; a trailing blank ends
    // it the same way.
    Inicio = Lista.find_first_not_of(' ', Fim == std::string::npos ? Lista.size() : Fim);
  }
  // The text has no line break and no "select", so it can stand anywhere in a column list, before
  // or after columns that are written out by hand.
  return R;
}

namespace {

// The first company address of the internet kind, empty when none.
std::string EnderecoInternetEmpresa(int Tipo, const char* Nome) {
  // The subselect refers to E.Pk, so it works only in a query that calls Empresas E. The coalesce
  // covers both a company without such an address and a first row whose address is null; in the
  // second case later rows are not tried. EnderecoInternetEmpresa(2, "Site") looks for kind 2 in
  // key order and names the column Site. As a subselect it adds no rows when the company has
  // several addresses of that kind.
  return "coalesce((select first 1 I.EnderecoInternet from EmpresaInternet I\n"
         "    where I.FK_Empresas = E.Pk and I.FK_TipoEnderecoInternet = " + std::to_string(Tipo) +
         " order by I.Pk), '') as " + Nome;
}

// Reads the company with its settings in one row. The left joins keep that row when a settings
// table has nothing for the company, and its columns then come back null. ConfiguracaoComum is
// joined on 1 = 1 because its settings are not tied to a company; the result stays at one row only
// while that table holds no more than one. CodigoIbge is returned under two names,
// CodigoIbgeEstado and CodigoIbgeUF. The certificate, proxy and mail passwords selected here are
// the three columns QEmpresas lists in Segredos, so a further password column needs an entry there
// too.
const std::string SqlEmpresas =
    "select " + ColunasDe("E", "CodigoMunicipio Nome NomeReduz InscrEstad CCM CNAE Cnpj CPF Endereco Numero "
                               "Complemento Bairro Municipio CEP Telefone Fax SimplesNacional") + ",\n"
    "  U.SiglaEstados, U.CodigoIbge as CodigoIbgeEstado, U.CodigoIbge as CodigoIbgeUF,\n"
    "  " + ColunasDe("F", "FormatoDANFE AmbienteProducaoNFe NumeroCertificadoDigital FormularioSegurancaNFe "
                          "ContingenciaFederalScan EmitirNFeFormularioSeguranca EnviarEmailAoTransmitirNFe "
                          "DiretorioNFeArquivosXML DiretorioGNREArquivosXML DiretorioMDFeArquivosXML "
                          "NumeroViasDanfe ArquivoLogoNFe DiretorioArquivoDanfe PedidoCompraNaNFe "
                          "PedidoVendaNaNFe RegiaoNaNFe VendedorNaNFe TotalTributosNFe "
                          "TamanhoCodigoProdutoNoDanfe SenhaCertificadoDigital NFeProxyHost NFeProxyPort "
                          "NFeProxyUser NFeProxyPass TextoMarcaDaguaDanfe EmailAdicionalNFe "
                          "SalvarDanfeComNomeCliente GeraIpiNaoTributadoXML PessoasAutorizadasObterXML "
                          "GeraLoteProdutoXML") + ",\n"
    "  E.InicioIBSCBSSimples,\n"
    "  " + ColunasDe("C", "DiretorioSchemas EnvioEmailConta EnvioEmailNome EnvioEmailHost EnvioEmailUsuario "
                          "EnvioEmailSenha EnvioEmailPorta EnvioEmailUsaSSL EnvioEmailUsaTLS") + ",\n"
    "  " + ColunasDe("L", "CasasDecimaisQtdeSaida CasasDecimaisQtdeEntrada CasasDecimaisValores") + ",\n"
    "  G.EmailEnvioXMLLote, CP.DiretorioArquivosXMLEntrada,\n"
    "  " + EnderecoInternetEmpresa(1, "Email") + ",\n"
    "  " + EnderecoInternetEmpresa(2, "Site") + "\n"
    "from Empresas E\n"
    "  left outer join ConfiguracaoComum C on 1 = 1\n"
    "  left outer join Estados U on U.Pk = E.FK_Estados\n"
    "  left outer join ConfiguracaoFaturamento F on F.FK_Empresas = E.Pk\n"
    "  left outer join ConfiguracaoLoja L on L.FK_Empresas = E.Pk\n"
    "  left outer join ConfiguracaoGeral G on G.FK_Empresas = E.Pk\n"
    "  left outer join ConfiguracaoCompras CP on CP.FK_Empresas = E.Pk\n"
    "where E.Pk = :iFK_Empresas";


// Serves two ways of loading: a single invoice by :iPk, or those that meet FaixaNotasSaida. The
// outer parentheses matter, since "and" binds tighter than "or": without them the company
// condition would apply to the key alone. The carrier's address comes from Proc_EnderecoEntidade,
// which takes T.Pk, so the join of T must stand before it. Clientes and DeclaracaoImportacao are
// joined by the entity's and the invoice's key, so one row per invoice relies on each having at
// most one match. The seller is the first in key order. There is no order by;
// ConsultaNFsTransmitir gives the sequence.
const std::string SqlNotasFiscaisSaida =
    "select " + ColunasDe("N", "Pk ChaveNFe ProtocoloNFe ReciboNFe FormaEmissaoNFe DataRecebimentoNFe "
                               "HoraRecebimentoNFe ProtocoloDPEC DataRecebimentoDPEC HoraRecebimentoDPEC "
                               "FK_SerieNota FK_Entidades Telefone AliquotaIcmsSimples StatusNota "
                               "ProtocoloCancNFe DataCancelamento MotivoCancelamento NotaEmitida CodigoNota "
                               "DataEmissao DataSaida HoraSaida EntradaSaida FK_FinalidadeEmissaoNF "
                               "NomeCliente InscEstadual InscricaoCCM CNPJ CPF RG DocumentoEstrangeiro "
                               "BaseIcms TotalIcms BaseIcmsSubstTrib ValorIcmsSubstTrib "
                               "ValorIcmsInterEstUFDestino ValorIcmsInterEstUFRemetente ValorFCPUFDestino "
                               "BaseFCPST ValorFCPST ValorFCPSTAnterior TotalMercadorias ValorFrete "
                               "ValorSeguro ValorDespAcessoria ValorTotalDesconto DespesasAduaneiras ValorII "
                               "TotalIpi ValorPisMercadorias ValorCofinsMercadorias TotalNotaSaida "
                               "ValorIcmsZFM ValorPisZFM ValorCofinsZFM ValorTotalImpostos ValorServico "
                               "ValorIss ValorPisServico ValorCofinsServico ValorPisRetido ValorCofinsRetido "
                               "ValorIrRetido ValorCSLL BaseIR BaseInss ValorInss FK_TipoFrete PlacaVeiculo "
                               "UFPlacaVeiculo RNTCVeiculo PlacaReboque UFPlacaReboque RNTCReboque "
                               "TotalVolumes EspecieComplemento MarcaComplemento NumeroComplemento "
                               "TotalPesoLiquido TotalPesoBruto MensagemAdicional MensagemFiscal "
                               "MensagemCalculada ExportacaoLocalEmbarque ExportacaoUFEmbarque "
                               "ExportacaoLocalSaida ExportacaoUFSaida ExportacaoLocalDespacho PedidoCliente "
                               "ValorIpiDevolvido BaseIBSCBS ValorIBSUF ValorIBSMun ValorIBS ValorCBS "
                               "ValorDiferimentoIBSUF ValorDiferimentoIBSMun ValorDiferimentoCBS "
                               "ValorDevTribIBSUF ValorDevTribIBSMun ValorDevTribCBS ValorIS EnteGovernamental "
                               "PercRedutorCompraGov OperacaoGovernamental") + ",\n"
    "  S.SerieNotaFiscal, M.Codigo as CodigoModeloDF, IM.Descricao as DescricaoIntegrador,\n"
    "  IM.CNPJ as CNPJIntegrador, IM.Identificador as IdentificadorIntegrador, IM.PlataformaPropria,\n"
    "  D.FK_Paises, D.Codigo as CodigoEntidade, CL.InscricaoSuframa, CL.ConsumidorFinal, CL.ContribuinteIcms,\n"
    "  R.Descricao as DescricaoRegiao, MI.Codigo as MotivoISencaoIcms, P.CodigoBacen as CodigoBacenPais,\n"
    "  P.Nome as NomePais, T.CNPJ as CNPJTransportadora, T.CPF as CPFTransportadora, T.Nome as NomeTransportadora,\n"
    "  T.InscricaoEstadual as IETransportadora, ET.Endereco as EnderecoTransportadora,\n"
    "  ET.Numero as NumeroTransportadora, ET.Complemento as ComplementoTransportadora,\n"
    "  ET.Cidade as CidadeTransportadora, ET.SiglaEstado as EstadoTransportadora,\n"
    "  ET.CodigoMunicipio as CodigoMunicipioTransportadora, DI.Numero as NumeroDI, DI.Data as DataDI,\n"
    "  " + ColunasDe("DI", "DataDesembaraco LocalDesembaraco UFDesembaraco Fk_ViaTransporte FK_FormaImportacao "
                           "ValorAFRMM CNPJTerceiro UFTerceiro") + ",\n"
    "  (select cDescricao from Proc_NaturezasNotaFiscal(N.Pk, 'S')) as DescricaoNaturezas,\n"
    "  (select cResult from P_PedidosNotaFiscal(N.Pk, 'S')) as PedidoVendaNota,\n"
    "  (select first 1 V.Nome from VendedorNotaFiscal VN join Vendedor V on V.Pk = VN.FK_Vendedor\n"
    "    where VN.FK_NotaFiscalSaida = N.Pk order by VN.Pk) as NomeVendedor\n"
    "from NotaFiscalSaida N\n"
    "  left outer join SerieNota S on S.Pk = N.FK_SerieNota\n"
    "  left outer join ModeloDocumentoFiscal M on M.Pk = S.FK_ModeloDocumentoFiscal\n"
    "  left outer join IntegradorMarketplace IM on IM.Pk = N.FK_IntegradorMarketplace\n"
    "  left outer join Entidades T on T.Pk = N.FK_EntidadeTransportadora\n"
    "  left outer join Proc_EnderecoEntidade(T.Pk, 2, 1) ET on 1 = 1\n"
    "  left outer join Entidades D on D.Pk = N.FK_Entidades\n"
    "  left outer join Paises P on P.Pk = D.FK_Paises\n"
    "  left outer join Regiao R on R.Pk = D.FK_Regiao\n"
    "  left outer join Clientes CL on CL.FK_Entidades = D.Pk\n"
    "  left outer join MotivoIsencaoIcms MI on MI.Pk = CL.FK_MotivoIsencaoIcms\n"
    "  left outer join DeclaracaoImportacao DI on DI.FK_NotaFiscalSaida = N.Pk\n"
    "where N.FK_Empresas = :iFK_Empresas\n"
    "  and (N.Pk = :iPk or (" + FaixaNotasSaida() + "))";

// The invoice's lines that carry a product, with their product, taxes,
// import, export and fuel data.
const std::string SqlItensNotaFiscalSaida =
    "select " + ColunasDe("I", "Pk FK_NotaFiscalSaida CodItem CodigoProduto DescricaoProduto "
                               "InformacoesAdicionais InformacoesCalculada ClassificacaoIpi QuantidadeItem "
                               "QuantidadeEstoque ValorUnitario FreteProporcional SeguroProporcional "
                               "DespAcessoriaProporcional DescontoProporcional ValorTotal QuantidadeTributavel "
                               "ValorUnitarioTributavel FK_UnidadeTributavel IncorporaNoTotal BaseIcms "
                               "AliquotaIcms ValorIcms IvaSubstTrib BaseIcmsSubstTrib ValorIcmsSubstTrib "
                               "ReducaoIcms AliquotaIcmsSubstTrib ReducaoIcmsSubstTrib ValorIcmsSimples "
                               "BaseIcmsSTAnterior ValorIcmsSTAnterior BaseFCPST PercFCPST ValorFCPST "
                               "BaseFCPSTAnterior PercFCPSTAnterior ValorFCPSTAnterior PercIcmsSTAnterior "
                               "ValorIcmsSubstituto ReducaoIcmsEfetivo BaseIcmsEfetivo AliquotaIcmsEfetivo "
                               "ValorIcmsEfetivo ValorIcmsZFM CEST BaseIcmsUFDestino AliquotaFCPUFDestino "
                               "AliquotaIcmsUFDestino AliquotaIcmsInterestadual PercPartilhaInterestadual "
                               "ValorFCPUFDestino ValorIcmsInterEstUFDestino ValorIcmsInterEstUFRemetente "
                               "PercIcmsDiferido ValorIcmsDiferido ValorIcmsOperacao BaseIpi AliquotaIpi "
                               "ValorIpi PercentualIpiDevolvido ValorIpiDevolvido BaseII DespesasAduaneiras "
                               "ValorII ValorIofImportacao FK_TipoCalculoPisCofins BasePis AliquotaPis "
                               "ValorUnitarioPis ValorPis ValorPisZFM BaseCofins AliquotaCofins "
                               "ValorUnitarioCofins ValorCofins ValorCofinsZFM AliquotaIss ValorIss "
                               "CodigoServico PercentualTotalImpostos ValortotalImpostos ValorAFRMM "
                               "NumeroPedidoCliente ItemPedidoCliente CSTIBSCBS CClassTrib BaseIBSCBS "
                               "AliquotaIBSUF ValorIBSUF AliquotaIBSMun ValorIBSMun AliquotaCBS ValorCBS "
                               "PercReducaoIBS PercReducaoCBS AliqEfetIBSUF AliqEfetIBSMun AliqEfetCBS "
                               "PercDiferimento ValorDiferimentoIBSUF ValorDiferimentoIBSMun ValorDiferimentoCBS "
                               "ValorDevTribIBSUF ValorDevTribIBSMun ValorDevTribCBS ValorIBS CSTIS CClassTribIS "
                               "BaseIS AliquotaIS ValorIS AliqCompraGovIBSUF ValorCompraGovIBSUF "
                               "AliqCompraGovIBSMun ValorCompraGovIBSMun AliqCompraGovCBS ValorCompraGovCBS") + ",\n"
    "  " + ColunasDe("PR", "ControlaEstoque ControlaLoteProduto ControlaNumeroSerie ProduzidoEscalaRelevante "
                           "FK_TipoProduto FK_TipoCodigoBarras") + ",\n"
    "  OP.FK_EstoqueLcto1, G.CodigoBarra, NF.CodigoNatureza, UC.CodigoUnidade,\n"
    "  UT.CodigoUnidade as CodigoUnidTributavel, OM.Codigo as OrigemMercadoria,\n"
    "  SI.Codigo as SituacaoTributariaIcms, SS.Codigo as SituacaoTributariaSimples,\n"
    "  SIPI.Codigo as SituacaoTributariaIpi, SP.Codigo as SituacaoTributariaPis,\n"
    "  SC.Codigo as SituacaoTributariaCofins, EI.Codigo as CodigoEnquadramentoIpi,\n"
    "  IDI.NumeroAdicao as NumeroAdicaoDI, IDI.NumeroItemAdicao as NumeroItemAdicaoDI, MA.Codigo as CodigoMarca,\n"
    "  " + ColunasDe("IE", "NumeroDrawBack RegistroExportacao ChaveNFe QuantidadeExportada") + ",\n"
    "  " + ColunasDe("DC", "CodigoANP DescricaoANP PercGLP PercGNN PercGNI ValorPartida "
                           "CodigoDiferimentoAlcool QtdeFaturadaTempAmbiente UFConsumo BaseCIDE AliquotaCIDE "
                           "ValorCIDE") + ",\n"
    "  FCI.CodigoFCI, MP.Referencia as ReferenciaMensagem,\n"
    "  (select sum(ML.Quantidade) from MovtoLoteProduto ML where ML.FK_ItensNotaFiscalSaida = I.Pk)\n"
    "    as QuantidadeLoteProduto,\n"
    "  (select count(*) from MovtoNumeroSerieProduto MS where MS.FK_ItensNotaFiscalSaida = I.Pk)\n"
    "    as QuantidadeNumeroSerie\n"
    "from ItensNotaFiscalSaida I\n"
    "  left outer join NaturezaFiscal NF on NF.Pk = I.FK_NaturezaFiscal\n"
    "  left outer join OpFisicaEstoque OP on OP.Pk = NF.FK_OpFisicaEstoque\n"
    "  left outer join UnidadeMedida UC on UC.Pk = I.FK_UnidadeMedida\n"
    "  left outer join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
    "  left outer join Produtos PR on PR.Pk = G.FK_Produtos\n"
    "  left outer join MensagemPadrao MP on MP.Pk = PR.FK_MensagemPadrao\n"
    "  left outer join ProdutosFCI FCI on FCI.Pk = I.FK_ProdutosFCI\n"
    "  left outer join Marcas MA on MA.Pk = PR.FK_Marcas\n"
    "  left outer join ItensDeclaracaoImportacao IDI on IDI.FK_ItensNotaFiscalSaida = I.Pk\n"
    "  left outer join ItensNotaExportacao IE on IE.FK_ItensNotaFiscalSaida = I.Pk\n"
    "  left outer join DetalhamentoCombustivel DC on DC.FK_ItensNotaFiscalSaida = I.Pk\n"
    "  left outer join OrigemMercadoria OM on OM.Pk = I.FK_OrigemMercadoria\n"
    "  left outer join SituacaoTributariaIcms SI on SI.Pk = I.FK_SituacaoTributariaIcms\n"
    "  left outer join SituacaoTributariaSimples SS on SS.Pk = I.FK_SituacaoTributariaSimples\n"
    "  left outer join SituacaoTributariaIpi SIPI on SIPI.Pk = I.FK_SituacaoTributariaIpi\n"
    "  left outer join EnquadramentoIpi EI on EI.Pk = I.FK_EnquadramentoIpi\n"
    "  left outer join SituacaoTributariaPisCofins SP on SP.Pk = I.FK_SituacaoTributariaPis\n"
    "  left outer join SituacaoTributariaPisCofins SC on SC.Pk = I.FK_SituacaoTributariaCofins\n"
    "  left outer join UnidadeMedida UT on UT.Pk = I.FK_UnidadeTributavel\n"
    "where I.FK_NotaFiscalSaida = :Pk and I.FK_GradeProdutos is not null\n"
    "order by I.CodItem, I.Pk";


// Takes the same MDF columns as the query QMDF in DMCadMDF, but adds the series and the model code
// in place of the descriptions. Here the alias D is the manifest and M the document model. Key and
// company must both match, so the key of another company's manifest gives no row. The left joins
// keep a manifest whose series or model is not filled in.
const std::string SqlMDF =
    "select " + ColunasDe("D", "Pk FK_Empresas FK_ModalidadeTransporte FK_SerieNota ChaveMDFe DataCancelamento "
                               "DataEmissao DataEncerramento DataRecebimentoMDFe DataSaida FormaEmissao "
                               "HoraEmissao HoraRecebimentoMDFe HoraSaida InfAdicionalContribuinte "
                               "InfAdicionalFisco Numero PesoCarga ProtocoloCancelamento ProtocoloEncerramento "
                               "ProtocoloMDFe QuantidadeCTe QuantidadeMDFe QuantidadeNFe Status UFCarregamento "
                               "UFDescarregamento UnidadeMedida ValorCarga") + ",\n"
    "  S.SerieNotaFiscal, M.Codigo as CodigoModeloDF\n"
    "from MDF D\n"
    "  left outer join SerieNota S on S.Pk = D.FK_SerieNota\n"
    "  left outer join ModeloDocumentoFiscal M on M.Pk = S.FK_ModeloDocumentoFiscal\n"
    "where D.Pk = :Pk and D.FK_Empresas = :Fk_Empresas";

// A read-only group of the manifest: the columns of the table X's rows
// whose link column (in upper case) holds the master's key.
DefinicaoQuery GrupoMDF(const char* Nome, const char* Tabela, const std::string& Lista, const char* Link,
                        const char* Mestre, const std::string& Extras = "") {
  // Link serves twice, as the column compared with :Pk and as FieldLink, so the two cannot drift
  // apart; its upper case is no problem in the SQL, where unquoted names ignore case. It must also
  // be in Lista. QPercurso becomes "select X.Pk, X.FK_MDF, X.UFPercurso from PercursoMDF X where
  // X.FK_MDF = :Pk order by X.Pk". Extras follows the last column directly and has to bring its
  // own leading comma, as QVeiculosMDF does; its subselect may use X but needs another alias for
  // its own table.
  return {.Nome = Nome,
          .Sql = "select " + ColunasDe("X", Lista) + Extras + "\nfrom " + Tabela + " X\nwhere X." + Link +
                 " = :Pk\norder by X.Pk",
          .Transacao = "TrMDF",
          .Mestre = Mestre,
          .FieldLink = Link};
}

// A query of the module over its own transaction, with its update
// statements when it writes.
DefinicaoQuery QueryDFe(const char* Nome, std::string Sql, const char* Transacao, const char* Atualizacao = "") {
  // Leaves Mestre and FieldLink out, so the result is a top-level query that the caller fills
  // through its parameters. Sql is taken by value: a constant such as SqlNotasFiscaisSaida is
  // copied into the parameter and only that copy is moved, so the constant keeps its text. An
  // Atualizacao that is given must name an entry of the module that uses the query.
  return {.Nome = Nome, .Sql = std::move(Sql), .Transacao = Transacao, .Atualizacao = Atualizacao};
}

// A nested detail of the master over its transaction, read only.
DefinicaoQuery DetalheDFe(const char* Nome, std::string Sql, const char* Transacao, const char* Mestre,
                          const char* FieldLink, const char* Atualizacao = "") {
  // The parameter in the SQL carries the name of a column the master selects, mostly :Pk, so that
  // column may not be dropped from the master. FieldLink names the detail's own link column and is
  // empty for the two queries built by SqlEmailsNotaECarta. Mestre must be a query of the same
  // module, and the detail uses its master's transaction. Without the last argument the detail has
  // no update statements; QEventoDistribuicaoDFe is the one that passes it.
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = Transacao,
          .Atualizacao = Atualizacao,
          .Mestre = Mestre,
          .FieldLink = FieldLink};
}

}  // namespace

// Loads the one invoice to be cancelled, with the columns the cancellation needs. It works in its
// own transaction, TrCancelaNFe, apart from TrNFe where QNotasFiscaisSaida reads and writes the
// same table.
DefinicaoQuery ConsultaCancelaNFe() {
  // FK_Entidades is selected for the sake of ConsultaEmailsCancNFe, which takes it as its
  // parameter; without it that detail would have nothing to look for. A module that uses this
  // query must declare both TrCancelaNFe and updCancelaNFe, the latter on NOTAFISCALSAIDA. The key
  // is compared with "=", so a null :iPkNota matches no row.
  return QueryDFe("QCancelaNFe",
                  "select " + ColunasDe("N", "Pk FK_Entidades ChaveNFe ProtocoloNFe ReciboNFe FormaEmissaoNFe "
                                             "ProtocoloCancNFe StatusNota MotivoCancelamento DataCancelamento "
                                             "DataEmissao CodigoNota") + "\n"
                  "from NotaFiscalSaida N\n"
                  "where N.Pk = :iPkNota",
                  "TrCancelaNFe", "updCancelaNFe");
}

// Finds the mail addresses for a cancelled invoice through the invoice's entity, not through the
// invoice itself. It therefore depends on QCancelaNFe being in the same module under exactly that
// name.
DefinicaoQuery ConsultaEmailsCancNFe() {
  // The first literal is wrapped in std::string because the plus sign cannot join two character
  // pointers. EmailNFe comes right after "and", so it has to be a condition, and it must refer to
  // the table as EI. The line break after it keeps its last word apart from "order by". An entity
  // without a matching address gives an empty detail.
  return DetalheDFe("QEmailsCancNFe",
                    std::string("select EI.FK_Entidades, EI.EnderecoInternet\n"
                                "from EntidadesInternet EI\n"
                                "where EI.FK_Entidades = :FK_Entidades and ") + EmailNFe + "\n"
                    "order by EI.Pk",
                    "TrCancelaNFe", "QCancelaNFe", "FK_ENTIDADES");
}

// Lists the keys of the invoices in a range, in the order in which they are to be taken. The
// caller chooses the transaction, which must be one its own module declares; DMOperacoesDFe passes
// TrNFe.
DefinicaoQuery ConsultaNFsTransmitir(const char* Transacao) {
  // Uses the same FaixaNotasSaida condition as SqlNotasFiscaisSaida, so the list and the invoices
  // loaded from it follow one definition of the range. Here the condition follows "and" without
  // parentheses of its own: an "or" at its top level would reach past the company condition.
  // Series comes before number because numbers repeat between series: number 10 of one series is
  // listed before number 5 of the next. Pk settles ties, so the order is the same on each run.
  return QueryDFe("QNFsTransmitir",
                  "select N.Pk\n"
                  "from NotaFiscalSaida N\n"
                  "where N.FK_Empresas = :iFK_Empresas\n"
                  "  and " + FaixaNotasSaida() + "\n"
                  "order by N.FK_SerieNota, N.CodigoNota, N.Pk",
                  Transacao);
}

// The time of issue and the sequence are read as expressions: the
// correction letter's registration writes them.
DefinicaoQuery ConsultaCartaCorrecao() {
  // Either parameter is enough: the letter's key brings one letter, the invoice's key brings all
  // letters of that invoice. For an invoice with letters 1, 2 and 3, its key returns the three in
  // that order, while the key of letter 2 with a null invoice returns that one, since a comparison
  // with null is never true. If both are given, the rows of both come back. The invoice's date is
  // renamed to DataEmissaoNF because the letter already has a DataEmissao. The order by uses the
  // stored column, not the cast one.
  return QueryDFe("QCartaCorrecao",
                  "select C.Pk, C.DataEmissao, cast(C.HoraEmissao as time) as HoraEmissao, C.ProtocoloCCe,\n"
                  "  C.DataRecebimentoCCe, C.HoraRecebimentoCCe,\n"
                  "  cast(C.NumeroSequenciaCCe as smallint) as NumeroSequenciaCCe,\n"
                  "  " + ColunasDe("N", "ChaveNFe DataRecebimentoNFe HoraRecebimentoNFe CodigoNota "
                                        "FormaEmissaoNFe NomeCliente") + ", N.DataEmissao as DataEmissaoNF\n"
                  "from CartaCorrecao C\n"
                  "  join NotaFiscalSaida N on N.Pk = C.FK_NotaFiscalSaida\n"
                  "where C.Pk = :iPkCartaCorrecao or C.FK_NotaFiscalSaida = :iFK_NotaFiscalSaida\n"
                  "order by C.NumeroSequenciaCCe, C.Pk",
                  "TrCartaCorrecao", "updCartaCorrecao");
}

// Reads the corrections that belong to the current letter. It has no update entry, so rows are
// shown along with the letter but not written through this query.
DefinicaoQuery ConsultaIrregularidades() {
  // The master QCartaCorrecao may hold several letters of an invoice, and :Pk is the key of the
  // current one, so each letter gets its own items. FK_CartaCorrecao has to stay in the list
  // because FieldLink names it. Equal codes are ordered by key.
  return DetalheDFe("QIrregularidades",
                    "select " + ColunasDe("I", "Pk FK_CartaCorrecao Codigo Descricao Retificacao") + "\n"
                    "from IrregularidadesCartaCorrecao I\n"
                    "where I.FK_CartaCorrecao = :Pk\n"
                    "order by I.Codigo, I.Pk",
                    "TrCartaCorrecao", "QCartaCorrecao", "FK_CARTACORRECAO");
}

// Finds the addresses a correction letter is mailed to. The text comes from SqlEmailsNotaECarta,
// which QEmailsNFe also uses, so a change there affects the mailing of invoices and of letters
// alike.
DefinicaoQuery ConsultaEmailsCCe() {
  // The first argument is the from clause and the second the condition on the master's key. Both
  // callers supply NotaFiscalSaida under the alias N; here it is reached by a join from the
  // letter, because :Pk is the key of the letter and not of the invoice. The link column is left
  // empty, so the parameter alone ties the rows to the master.
  return DetalheDFe("QEmailsCCe",
                    SqlEmailsNotaECarta("CartaCorrecao C\n  join NotaFiscalSaida N on N.Pk = C.FK_NotaFiscalSaida",
                                        "C.Pk = :Pk"),
                    "TrCartaCorrecao", "QCartaCorrecao", "");
}

// Every query without a master has a provider, and no detail has one. Providers marked
// SomenteLeitura are exactly those whose query has no Atualizacao, so giving such a query an
// update means clearing the mark too. updNotasFiscaisSaida and updCancelaNFe write the same table
// in different transactions. QContingencia returns only entries without an exit date, so a closed
// one disappears from it. In QParcelas the payment type of the instalment wins over that of the
// title: 3 on the instalment and 5 on the title gives 3, null and 5 gives 5. The provider
// dspInutilizaNFe reads QUnitilizaNFe, spelled that way in both places.
extern const DefinicaoModulo DMOperacoesDFe{
    .Classe = "TRDMOperacoesDFe",
    // It writes the contingency switches of the billing settings.
    .UsuarioBanco = TUsuarioBanco::Configuracoes,
    .Transacoes = {{"TrNFe"}, {"TrCancelaNFe"}, {"TrInutilizaNFe"}, {"TrConfigNFe"}, {"TrCartaCorrecao"},
                   {"TrNFEntrada"}, {"TrMDF"}, {"TrDistribuicaoDFe"}, {"TrGNRE"}},
    .Atualizacoes = {{.Nome = "updNotasFiscaisSaida", .Tabela = "NOTAFISCALSAIDA"},
                     {.Nome = "updCancelaNFe", .Tabela = "NOTAFISCALSAIDA"},
                     {.Nome = "updInutilizaNFe", .Tabela = "NFEINUTILIZADA"},
                     {.Nome = "updConfigNFe", .Tabela = "CONFIGURACAOFATURAMENTO"},
                     {.Nome = "updContingencia", .Tabela = "CONTINGENCIANFE"},
                     {.Nome = "updCartaCorrecao", .Tabela = "CARTACORRECAO"},
                     {.Nome = "updNFEntrada", .Tabela = "NOTAFISCALENTRADA"},
                     {.Nome = "updMDF", .Tabela = "MDF"},
                     {.Nome = "updDistribuicaoDFe", .Tabela = "DISTRIBUICAODFE"},
                     {.Nome = "updEventoDistribuicaoDFe", .Tabela = "EVENTODISTRIBUICAODFE"},
                     {.Nome = "updGNRE", .Tabela = "GNRE"}},
    .Queries =
        {{.Nome = "QEmpresas",
          .Sql = SqlEmpresas,
          .Transacao = "TrNFe",
          .Segredos = {"CONFIGURACAOFATURAMENTO.SENHACERTIFICADODIGITAL", "CONFIGURACAOFATURAMENTO.NFEPROXYPASS",
                       "CONFIGURACAOCOMUM.ENVIOEMAILSENHA"}},
         QueryDFe("QNotasFiscaisSaida", SqlNotasFiscaisSaida, "TrNFe", "updNotasFiscaisSaida"),
         DetalheDFe("QItensNotaFiscalSaida", SqlItensNotaFiscalSaida, "TrNFe", "QNotasFiscaisSaida",
                    "FK_NOTAFISCALSAIDA"),
         DetalheDFe("QMovtoLoteProduto",
                    "select ML.Pk, ML.FK_ItensNotaFiscalSaida, ML.Quantidade,\n"
                    "  " + ColunasDe("LP", "Numero Validade Fabricacao CodigoAgregacao Observacao") + "\n"
                    "from MovtoLoteProduto ML\n"
                    "  left outer join LoteProduto LP on LP.Pk = ML.FK_LoteProduto\n"
                    "where ML.FK_ItensNotaFiscalSaida = :Pk and ML.OrdemLancamento = 1\n"
                    "order by ML.Pk",
                    "TrNFe", "QItensNotaFiscalSaida", "FK_ITENSNOTAFISCALSAIDA"),
         DetalheDFe("QParcelas",
                    "select P.NumeroDaParcela, P.DocumentoParcela, P.ValorTotal, P.DataVencimento,\n"
                    "  T.FK_NotaFiscalSaida, T.FK_Moedas, T.ValorOriginal as ValorOriginalTitulo,\n"
                    "  T.ValorDesconto as ValorDescontoTitulo, T.ValorCredito as ValorCreditoTitulo,\n"
                    "  T.ValorTotal as ValorTotalTitulo,\n"
                    "  CP.Descricao as DescCondicaoPagamento,\n"
                    "  TP.Codigo as CodigoTipoPagamento, TP.Descricao as DescricaoTipoPagamento\n"
                    "from ParcPagarReceber P\n"
                    "  join TituloPagarReceber T on T.Pk = P.FK_TituloPagarReceber\n"
                    "  left outer join CondicaoPagamento CP on CP.Pk = T.FK_CondicaoPagamento\n"
                    "  left outer join TipoPagamentoRecebimento TP\n"
                    "    on TP.Pk = coalesce(P.FK_TipoPagamentoRecebimento, T.FK_TipoPagamentoRecebimento)\n"
                    "where T.FK_NotaFiscalSaida = :Pk\n"
                    "order by P.DataVencimento, P.Pk",
                    "TrNFe", "QNotasFiscaisSaida", "FK_NOTAFISCALSAIDA"),
         DetalheDFe("QEnderecos",
                    "select " + ColunasDe("EN", "Pk FK_NotaFiscalSaida FK_TipoEndereco Bairro CEP Cidade "
                                                "CNPJEntrega CodigoMunicipio Complemento Endereco Numero UF") + "\n"
                    "from EnderecosNFSaida EN\n"
                    "where EN.FK_NotaFiscalSaida = :Pk\n"
                    "order by EN.FK_TipoEndereco, EN.Pk",
                    "TrNFe", "QNotasFiscaisSaida", "FK_NOTAFISCALSAIDA"),
         DetalheDFe("QEmailsNFe", SqlEmailsNotaECarta("NotaFiscalSaida N", "N.Pk = :Pk"), "TrNFe", "QNotasFiscaisSaida",
                    ""),
         DetalheDFe("QNFReferenciadas",
                    "select " + ColunasDe("R", "Pk FK_NotaFiscalSaida ChaveNFe DataEmissao SerieNF ModeloNF "
                                               "NumeroNota NotaCupom NumeroECF") + "\n"
                    "from NFsReferenciadasManual R\n"
                    "where R.FK_NotaFiscalSaida = :Pk\n"
                    "order by R.Pk",
                    "TrNFe", "QNotasFiscaisSaida", "FK_NOTAFISCALSAIDA"),
         ConsultaCancelaNFe(),
         ConsultaEmailsCancNFe(),
         QueryDFe("QUnitilizaNFe",
                  "select " + ColunasDe("U", "Pk FK_SerieNota Ano Data Justificativa NotaFinal NotaInicial "
                                             "Protocolo") + ",\n"
                  "  S.SerieNotaFiscal, M.Codigo as CodigoModeloDF\n"
                  "from NFeInutilizada U\n"
                  "  left outer join SerieNota S on S.Pk = U.FK_SerieNota\n"
                  "  left outer join ModeloDocumentoFiscal M on M.Pk = S.FK_ModeloDocumentoFiscal\n"
                  "where U.FK_SerieNota = :iFK_SerieNota and U.NotaInicial = :iNotaInicial\n"
                  "  and U.NotaFinal = :iNotaFinal",
                  "TrInutilizaNFe", "updInutilizaNFe"),
         QueryDFe("QConfigNFe",
                  "select F.Pk, F.FormularioSegurancaNFe, F.ContingenciaFederalSCAN, F.EmitirNFeFormularioSeguranca\n"
                  "from ConfiguracaoFaturamento F\n"
                  "where F.FK_Empresas = :FK_Empresas",
                  "TrConfigNFe", "updConfigNFe"),
         ConsultaNFsTransmitir("TrNFe"),
         QueryDFe("QNFeCompactar",
                  "select N.CodigoNota, N.ChaveNFe, N.DataEmissao, N.StatusNota, N.NomeCliente\n"
                  "from NotaFiscalSaida N\n"
                  "where N.FK_Empresas = :iFK_Empresas\n"
                  "  and " + SenaoZero("iFK_Entidades", "N.FK_Entidades = :iFK_Entidades") + "\n"
                  "  and " + Periodo("N.DataEmissao", "dInicial", "dFinal") + "\n"
                  "  and coalesce(N.StatusNota, '') <> 'N'\n"
                  "order by N.DataEmissao, N.CodigoNota, N.Pk",
                  "TrNFe"),
         // The reform's rates by year, shared by every company.
         QueryDFe("QAliquotasReforma",
                  "select A.Ano, A.Tributo, A.ClasseIS, A.Aliquota\n"
                  "from AliquotaReforma A\n"
                  "order by A.Ano, A.Tributo, A.ClasseIS",
                  "TrNFe"),
         QueryDFe("QContingencia",
                  "select C.Pk, C.DataEntrada, C.HoraEntrada, C.DataSaida, C.HoraSaida, C.Justificativa\n"
                  "from ContingenciaNFe C\n"
                  "where C.DataSaida is null\n"
                  "order by C.Pk",
                  "TrNFe", "updContingencia"),
         ConsultaCartaCorrecao(),
         ConsultaIrregularidades(),
         ConsultaEmailsCCe(),
         QueryDFe("QEmailsCliente",
                  std::string("select EI.EnderecoInternet\n"
                              "from EntidadesInternet EI\n"
                              "where EI.FK_Entidades = :iFK_Entidades and ") + EmailNFe + "\n"
                  "order by EI.Pk",
                  "TrNFe"),
         // The key and the emission form are read as expressions: the
         // incoming invoice's own screens write them.
         QueryDFe("QNFEntrada",
                  "select " + ColunasDe("NE", "Pk SerieNota Especie ModeloNotaFiscal DataEmissao CodigoNota") + ",\n"
                  "  cast(NE.ChaveNFe as varchar(54)) as ChaveNFe,\n"
                  "  " + ColunasDe("NE", "ProtocoloNFe ProtocoloCancNFe DataRecebimentoNFe HoraRecebimentoNFe "
                                         "StatusNota FK_FinalidadeEmissaoNF") + ",\n"
                  "  cast(NE.FormaEmissaoNFe as smallint) as FormaEmissaoNFe,\n"
                  "  U.SiglaEstados, CC.DiretorioArquivosXMLEntrada\n"
                  "from NotaFiscalEntrada NE\n"
                  // The supplier's first address of type 1 or 2.
                  "  left outer join EntidadesEnderecos EE on EE.Pk = (select first 1 X.Pk from EntidadesEnderecos X\n"
                  "    where X.FK_Entidades = NE.FK_Entidades and X.FK_TipoEnderecos in (1, 2)\n"
                  "    order by X.FK_TipoEnderecos, X.Pk)\n"
                  "  left outer join Estados U on U.Pk = EE.FK_Estados\n"
                  "  left outer join ConfiguracaoCompras CC on CC.FK_Empresas = NE.FK_Empresas\n"
                  "where NE.Pk = :iPk",
                  "TrNFEntrada", "updNFEntrada"),
         QueryDFe("QNotaGNRE",
                  "select " + ColunasDe("N", "Pk CodigoNota DataEmissao NomeCliente CNPJ CPF InscEstadual") + ",\n"
                  "  S.SerieNotaFiscal, EN.UF, EN.CodigoMunicipio\n"
                  "from NotaFiscalSaida N\n"
                  "  left outer join SerieNota S on S.Pk = N.FK_SerieNota\n"
                  "  left outer join EnderecosNFSaida EN on EN.FK_NotaFiscalSaida = N.Pk and EN.FK_TipoEndereco = 2\n"
                  "where N.Pk = :iPkNota",
                  "TrNFe"),
         QueryDFe("QMDF", SqlMDF, "TrMDF", "updMDF"),
         GrupoMDF("QCarregamentoMDF", "CarregamentoMDF", "Pk FK_MDF CodigoMunicipio NomeMunicipio", "FK_MDF", "QMDF"),
         GrupoMDF("QDescarregamentoMDF", "DescarregamentoMDF", "Pk FK_MDF CodigoMunicipio NomeMunicipio", "FK_MDF",
                  "QMDF"),
         GrupoMDF("QDocumentosMDF", "DocumentoMDF", "Pk FK_DescarregamentoMDF Chave Reentrega",
                  "FK_DESCARREGAMENTOMDF", "QDescarregamentoMDF"),
         GrupoMDF("QUnidadeTransporteMDF", "UnidadeTransporteMDF",
                  "Pk FK_DocumentoMDF FK_TipoUnidadeTransporte Identificacao QuantidadeRateada", "FK_DOCUMENTOMDF",
                  "QDocumentosMDF"),
         GrupoMDF("QUnidadeCargaMDF", "UnidadeCargaMDF",
                  "Pk FK_TipoUnidadeCarga FK_UnidadeTransporteMDF Identificacao QuantidadeRateada",
                  "FK_UNIDADETRANSPORTEMDF", "QUnidadeTransporteMDF"),
         GrupoMDF("QPercurso", "PercursoMDF", "Pk FK_MDF UFPercurso", "FK_MDF", "QMDF"),
         GrupoMDF("QVeiculosMDF", "VeiculosMDF",
                  "Pk FK_MDF FK_TipoCarroceria FK_TipoVeiculo CapacidadeKG CapacidadeM3 CodigoAgendamentoPorto Placa "
                  "Renavan RNTRC Tara UF",
                  "FK_MDF", "QMDF",
                  ",\n  (select first 1 V.CodigoInterno from Veiculos V where V.Placa = X.Placa order by V.Pk)"
                  " as CodigoInterno"),
         GrupoMDF("QMotoristasMDF", "MotoristasMDF", "Pk FK_MDF Nome CPF", "FK_MDF", "QMDF"),
         QueryDFe("QDistribuicaoDFe",
                  "select " + ColunasDe("D", "Pk FK_Empresas NSU Codigo Emissao EntradaSaida NomeEmitente "
                                             "CNPJEmitente Valor Chave StatusDFe") + "\n"
                  "from DistribuicaoDFe D\n"
                  "where D.FK_Empresas = :iFK_Empresas or D.Pk = :iPk\n"
                  "order by D.NSU, D.Pk",
                  "TrDistribuicaoDFe", "updDistribuicaoDFe"),
         DetalheDFe("QEventoDistribuicaoDFe",
                    "select " + ColunasDe("V", "Pk FK_DistribuicaoDFe FK_TipoEventoDistribuicaoDFe ChaveEvento "
                                               "Data Hora Protocolo") + "\n"
                    "from EventoDistribuicaoDFe V\n"
                    "where V.FK_DistribuicaoDFe = :Pk\n"
                    "order by V.Pk",
                    "TrDistribuicaoDFe", "QDistribuicaoDFe", "FK_DISTRIBUICAODFE", "updEventoDistribuicaoDFe"),
         QueryDFe("QGNRE",
                  "select " + ColunasDe("G", "Pk FK_CodigoReceitaGNRE FK_Empresas FK_NotaFiscalSaida Convenio "
                                             "DataRecebimento HoraRecebimento NumeroRecibo Pagamento Parcela "
                                             "Periodo Referencia Status Valor Vencimento") + ",\n"
                  "  R.Codigo as CodigoReceita, N.CodigoNota, S.SerieNotaFiscal\n"
                  "from GNRE G\n"
                  "  left outer join CodigoReceitaGNRE R on R.Pk = G.FK_CodigoReceitaGNRE\n"
                  "  left outer join NotaFiscalSaida N on N.Pk = G.FK_NotaFiscalSaida\n"
                  "  left outer join SerieNota S on S.Pk = N.FK_SerieNota\n"
                  "where G.Pk = :iPk",
                  "TrGNRE", "updGNRE")},
    .Provedores = {{.Nome = "dspEmpresas",
                    .DataSet = "QEmpresas",
                    .Papel = TPapelProvedor::SegredosEmClaro,
                    .SomenteLeitura = true,
                    .FormsDosSegredos = FormsDasCredenciais(),
                    .ParamEmpresa = "iFK_Empresas"},
                   {.Nome = "dspNotasFiscaisSaida", .DataSet = "QNotasFiscaisSaida"},
                   {.Nome = "dspCancelaNFe", .DataSet = "QCancelaNFe"},
                   {.Nome = "dspInutilizaNFe", .DataSet = "QUnitilizaNFe"},
                   {.Nome = "dspConfigNFe", .DataSet = "QConfigNFe"},
                   {.Nome = "dspNFsTransmitir", .DataSet = "QNFsTransmitir", .SomenteLeitura = true},
                   {.Nome = "dspNFeCompactar", .DataSet = "QNFeCompactar", .SomenteLeitura = true},
                   {.Nome = "dspContingencia", .DataSet = "QContingencia"},
                   {.Nome = "dspAliquotasReforma", .DataSet = "QAliquotasReforma", .SomenteLeitura = true},
                   {.Nome = "dspCartaCorrecao", .DataSet = "QCartaCorrecao"},
                   {.Nome = "dspEmailsCliente", .DataSet = "QEmailsCliente", .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_Entidades", "ENTIDADES"}}},
                   {.Nome = "dspNFEntrada", .DataSet = "QNFEntrada"},
                   {.Nome = "dspNotaGNRE", .DataSet = "QNotaGNRE", .SomenteLeitura = true,
                    .ChavesMestre = {{"iPkNota", "NOTAFISCALSAIDA"}}},
                   {.Nome = "dspMDF", .DataSet = "QMDF"},
                   {.Nome = "dspDistribuicaoDFe", .DataSet = "QDistribuicaoDFe"},
                   {.Nome = "dspGNRE", .DataSet = "QGNRE"}},
};
