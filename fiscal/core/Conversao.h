#pragma once
// The code lists shared by the electronic fiscal documents. Each list has a
// pair of conversions: member to the code text of its XML tag, and code text
// to member, which sets Ok when the text is a code of the list (letter case
// aside, nothing trimmed) and otherwise answers the list's default. A member
// without a code answers the empty text.
#include <cstdint>
#include <string>
#include <string_view>

// States: IBGE code of an abbreviation (case counts), -1 when none; the
// abbreviation of a code, empty when none.
int ConverteSiglaUfEmCodigo(std::string_view Sigla);
std::string ConverteCodigoUfEmSigla(int Codigo);

// Document header.

enum TdfTipoAmbiente : uint8_t { taProducao, taHomologacao };
enum TdfTipoEmissao : uint8_t {
  teNormal, teContingencia, teSCAN, teDPEC, teFSDA, teSVCAN, teSVCRS, teSVCSP, teOffLine
};
enum TdfTipoImpressao : uint8_t {
  tiSemGeracao, tiRetrato, tiPaisagem, tiSimplificado, tiNFCe, tiMsgEletronica
};
enum TdfProcEmi : uint8_t {
  pcAplicativoProprio, pcAvulsaFisco, pcAvulsaSiteFisco, pcAplicativoFisco
};
enum TdfIndPag : uint8_t { pgAVista, pgAPrazo, pgOutros, pgSemIndicacao };
enum TdfTpNF : uint8_t { nfEntrada, nfSaida };
enum TdfIdDest : uint8_t { ddInterna, ddInterestadual, ddExterior };
enum TdfIndFinal : uint8_t { cfNormal, cfConsumidorFinal };
enum TdfIndPres : uint8_t {
  ppNaoSeAplica, ppPresencial, ppInternet, ppTeleatendimento, ppEntregaDomicilio,
  ppPresencialForaEstabelecimento, ppOutros
};
enum TdfCRT : uint8_t { rtSimplesNacional, rtSimplesExcessoSublimite, rtRegimeNormal };
enum TdfIndIEDest : uint8_t { ieContribuinte, ieIsento, ieNaoContribuinte };
enum TdfModECF : uint8_t { ecVazio, ec2B, ec2C, ec2D };

std::string ConverteTipoAmbienteEmTexto(TdfTipoAmbiente Valor);
TdfTipoAmbiente ConverteTextoEmTipoAmbiente(bool& Ok, std::string_view Texto);
std::string ConverteTipoEmissaoEmTexto(TdfTipoEmissao Valor);
TdfTipoEmissao ConverteTextoEmTipoEmissao(bool& Ok, std::string_view Texto);
std::string ConverteTipoImpressaoEmTexto(TdfTipoImpressao Valor);
TdfTipoImpressao ConverteTextoEmTipoImpressao(bool& Ok, std::string_view Texto);
std::string ConverteProcEmiEmTexto(TdfProcEmi Valor);
TdfProcEmi ConverteTextoEmProcEmi(bool& Ok, std::string_view Texto);
std::string ConverteIndPagEmTexto(TdfIndPag Valor);
TdfIndPag ConverteTextoEmIndPag(bool& Ok, std::string_view Texto);
std::string ConverteTpNfEmTexto(TdfTpNF Valor);
TdfTpNF ConverteTextoEmTpNf(bool& Ok, std::string_view Texto);
std::string ConverteIdDestEmTexto(TdfIdDest Valor);
TdfIdDest ConverteTextoEmIdDest(bool& Ok, std::string_view Texto);
std::string ConverteIndFinalEmTexto(TdfIndFinal Valor);
TdfIndFinal ConverteTextoEmIndFinal(bool& Ok, std::string_view Texto);
std::string ConverteIndPresEmTexto(TdfIndPres Valor);
TdfIndPres ConverteTextoEmIndPres(bool& Ok, std::string_view Texto);
// The empty text reads as rtRegimeNormal, which writes "3".
std::string ConverteCrtEmTexto(TdfCRT Valor);
TdfCRT ConverteTextoEmCrt(bool& Ok, std::string_view Texto);
std::string ConverteIndIeDestEmTexto(TdfIndIEDest Valor);
TdfIndIEDest ConverteTextoEmIndIeDest(bool& Ok, std::string_view Texto);
std::string ConverteModeloEcfEmTexto(TdfModECF Valor);
TdfModECF ConverteTextoEmModeloEcf(bool& Ok, std::string_view Texto);

// Settings of the configuration and printout classes (no codes).
enum TDetFormato : uint8_t { tdetInteger, tdetMascara };
enum TdfTagAssinatura : uint8_t {
  taSempre, taNunca, taSomenteSeAssinada, taSomenteParaNaoAssinada
};
enum TdfPercentualTributos : uint8_t { ptValorProdutos, ptValorNF, ptPersonalizado };
enum TPosRecibo : uint8_t { prCabecalho, prRodape, prEsquerda };
enum TPosReciboLayout : uint8_t { prlPadrao, prlBarra };
enum TdfImprimeDescAcrescItem : uint8_t { idaiSempre, idaiNunca, idaiComValor };
enum TdfTamanhoPapel : uint8_t { tpA4, tpA4_2vias, tpA5 };
enum TImprimirUnidQtdeValor : uint8_t { iuComercial, iuTributavel, iuComercialETributavel };
enum TForcarGeracaoTag : uint8_t {
  fgtNunca, fgtSomenteProducao, fgtSomenteHomologacao, fgtSempre
};

// Item taxes.

enum TdfOrig : uint8_t { om0, om1, om2, om3, om4, om5, om6, om7, om8, om9, omVazio };
enum TdfCSOSN : uint8_t {
  csVazio, cs101, cs102, cs103, cs201, cs202, cs203, cs300, cs400, cs500, cs900
};
enum TdfCSTICMS : uint8_t {
  ci00, ci10, ci20, ci30, ci40, ci41, ci45, ci50, ci51, ci60, ci70, ci80, ci81, ci90,
  ciPart10, ciPart90, ciRep41, ciVazio, ci91, ciSN, ciRep60, ci02, ci15, ci53, ci61
};
enum TdfModBC : uint8_t {
  bcMargemValorAgregado, bcPauta, bcPrecoTabeladoMaximo, bcValorOperacao, bcVazio
};
enum TdfModBCST : uint8_t {
  bsPrecoTabeladoMaximo, bsListaNegativa, bsListaPositiva, bsListaNeutra,
  bsMargemValorAgregado, bsPauta, bsValorOperacao, bsVazio = 255
};
enum TdfMotDesICMS : uint8_t {
  dz1, dz2, dz3, dz4, dz5, dz6, dz7, dz8, dz9, dz10, dz11, dz12, dz16, dz90, dzVazio = 255
};
enum TdfCSTIPI : uint8_t {
  ipi00, ipi49, ipi50, ipi99, ipi01, ipi02, ipi03, ipi04, ipi05, ipi51, ipi52, ipi53, ipi54,
  ipi55
};
enum TdfCSTPIS : uint8_t {
  pis01, pis02, pis03, pis04, pis05, pis06, pis07, pis08, pis09, pis49, pis50, pis51, pis52,
  pis53, pis54, pis55, pis56, pis60, pis61, pis62, pis63, pis64, pis65, pis66, pis67, pis70,
  pis71, pis72, pis73, pis74, pis75, pis98, pis99
};
enum TdfCSTCOFINS : uint8_t {
  cof01, cof02, cof03, cof04, cof05, cof06, cof07, cof08, cof09, cof49, cof50, cof51, cof52,
  cof53, cof54, cof55, cof56, cof60, cof61, cof62, cof63, cof64, cof65, cof66, cof67, cof70,
  cof71, cof72, cof73, cof74, cof75, cof98, cof99
};
enum TdfCSitTribISSQN : uint8_t { stVazio, stNormal, stRetida, stSubstituta, stIsenta };
enum TdfCRegTribISSQN : uint8_t {
  rgMicroempresaMunicipal, rgEstimativa, rgSociedadeProfissionais, rgCooperativa, rgMEI,
  rgMEEPP, rgNenhum
};
enum TdfIndISS : uint8_t {
  isExigivel, isNaoIncidencia, isIsencao, isExportacao, isImunidade, isSuspensaDecisaoJudicial,
  isSuspensaProcessoAdministrativo
};
enum TdfIndIncentivo : uint8_t { icSim, icNao };
enum TdfIndSomaPISST : uint8_t { spVazio, spNaoCompoe, spCompoe };
enum TdfIndSomaCOFINSST : uint8_t { scVazio, scNaoCompoe, scCompoe };
enum TdfIndTot : uint8_t { itCompoeTotal, itNaoCompoeTotal };

std::string ConverteOrigemMercadoriaEmTexto(TdfOrig Valor);
TdfOrig ConverteTextoEmOrigemMercadoria(bool& Ok, std::string_view Texto);
std::string ConverteCsosnEmTexto(TdfCSOSN Valor);
TdfCSOSN ConverteTextoEmCsosn(bool& Ok, std::string_view Texto);
// Written as the plain code of the CST tag; read also from the marked forms
// "10part", "90part", "41rep", "60rep" and from "91".
std::string ConverteCstIcmsEmTexto(TdfCSTICMS Valor);
TdfCSTICMS ConverteTextoEmCstIcms(bool& Ok, std::string_view Texto);
std::string ConverteModBcEmTexto(TdfModBC Valor);
TdfModBC ConverteTextoEmModBc(bool& Ok, std::string_view Texto);
std::string ConverteModBcStEmTexto(TdfModBCST Valor);
TdfModBCST ConverteTextoEmModBcSt(bool& Ok, std::string_view Texto);
std::string ConverteMotDesIcmsEmTexto(TdfMotDesICMS Valor);
TdfMotDesICMS ConverteTextoEmMotDesIcms(bool& Ok, std::string_view Texto);
std::string ConverteCstIpiEmTexto(TdfCSTIPI Valor);
TdfCSTIPI ConverteTextoEmCstIpi(bool& Ok, std::string_view Texto);
std::string ConverteCstPisEmTexto(TdfCSTPIS Valor);
TdfCSTPIS ConverteTextoEmCstPis(bool& Ok, std::string_view Texto);
std::string ConverteCstCofinsEmTexto(TdfCSTCOFINS Valor);
TdfCSTCOFINS ConverteTextoEmCstCofins(bool& Ok, std::string_view Texto);
std::string ConverteSitTribIssqnEmTexto(TdfCSitTribISSQN Valor);
TdfCSitTribISSQN ConverteTextoEmSitTribIssqn(bool& Ok, std::string_view Texto);
std::string ConverteRegTribIssqnEmTexto(TdfCRegTribISSQN Valor);
TdfCRegTribISSQN ConverteTextoEmRegTribIssqn(bool& Ok, std::string_view Texto);
std::string ConverteIndIssEmTexto(TdfIndISS Valor);
TdfIndISS ConverteTextoEmIndIss(bool& Ok, std::string_view Texto);
std::string ConverteIndIncentivoEmTexto(TdfIndIncentivo Valor);
TdfIndIncentivo ConverteTextoEmIndIncentivo(bool& Ok, std::string_view Texto);
std::string ConverteIndSomaPisStEmTexto(TdfIndSomaPISST Valor);
TdfIndSomaPISST ConverteTextoEmIndSomaPisSt(bool& Ok, std::string_view Texto);
std::string ConverteIndSomaCofinsStEmTexto(TdfIndSomaCOFINSST Valor);
TdfIndSomaCOFINSST ConverteTextoEmIndSomaCofinsSt(bool& Ok, std::string_view Texto);
std::string ConverteIndTotEmTexto(TdfIndTot Valor);
TdfIndTot ConverteTextoEmIndTot(bool& Ok, std::string_view Texto);

// The NF-e writer's ICMS groups: "N" + ObtemIdGrupoIcms is the identifier of
// the group of a CST; "ICMSSN" + ObtemGrupoIcmsSn and "N" + ObtemIdGrupoIcmsSn
// name and identify the Simples Nacional group of a CSOSN.
std::string ObtemIdGrupoIcms(TdfCSTICMS Valor);
std::string ObtemGrupoIcmsSn(TdfCSOSN Valor);
std::string ObtemIdGrupoIcmsSn(TdfCSOSN Valor);

// Events.

enum TdfTpEvento : uint8_t {
  evNaoMapeado, evCCe, evCancelamento, evManifDestConfirmacao, evManifDestCiencia,
  evManifDestDesconhecimento, evManifDestOperNaoRealizada, evEncerramento, evEPEC,
  evInclusaoCondutor, evMultiModal, evRegistroPassagem, evRegistroPassagemBRId, evEPECNFe,
  evRegistroCTe, evRegistroPassagemNFeCancelado, evRegistroPassagemNFeRFID, evCTeCancelado,
  evMDFeCancelado, evVistoriaSuframa, evPedProrrog1, evPedProrrog2, evCanPedProrrog1,
  evCanPedProrrog2, evEventoFiscoPP1, evEventoFiscoPP2, evEventoFiscoCPP1, evEventoFiscoCPP2,
  evRegistroPassagemNFe, evConfInternalizacao, evCTeAutorizado, evMDFeAutorizado,
  evPrestDesacordo, evGTV, evMDFeAutorizado2, evNaoEmbarque, evMDFeCancelado2,
  evMDFeAutorizadoComCTe, evRegPasNfeProMDFe, evRegPasNfeProMDFeCte, evRegPasAutMDFeComCte,
  evCancelamentoMDFeAutComCTe, evAverbacaoExportacao, evAutCteComplementar,
  evCancCteComplementar, evCTeSubstituicao, evCTeAnulacao, evLiberacaoEPEC,
  evLiberacaoPrazoCanc, evAutorizadoRedespacho, evAutorizadoRedespIntermed,
  evAutorizadoSubcontratacao, evAutorizadoServMultimodal, evCancelamentoPorSubstituicao,
  evAlteracaoPoltrona, evCodigo110180, evCodigo110181, evCodigo110115, evCodigo240140,
  evCodigo240150, evCodigo240170, evCodigo110116, evExcessoBagagem, evEncerramentoFisco,
  evComprEntregaNFe, evCancComprEntregaNFe, evAtorInteressadoNFe, evComprEntregaCTe,
  evCancComprEntregaCTe, evCodigo110117, evCodigo110118, evCancPrestDesacordo,
  evInsucessoEntregaCTe, evCancInsucessoEntregaCTe
};
enum TdfTpAutor : uint8_t {
  auEmpresaEmitente, auEmpresaDestinataria, auEmpresa, auFisco, auRFB, auOutrosOrgaos
};

// The six-digit tpEvento code, and the short name that names the folder of
// the event's files (empty for some members).
std::string ConverteTipoEventoEmCodigo(TdfTpEvento Valor);
std::string ConverteTipoEventoEmNome(TdfTpEvento Valor);
std::string ConverteTpAutorEmTexto(TdfTpAutor Valor);
TdfTpAutor ConverteTextoEmTpAutor(bool& Ok, std::string_view Texto);

// The same code means different events for different document kinds, so each
// kind registers its own code-to-event converter while the program starts.
using TConversorTipoEvento = TdfTpEvento (*)(bool& Ok, std::string_view Texto);

// The first registration of a kind (letter case aside) wins.
void RegistraConversorTipoEvento(TConversorTipoEvento Conversor, std::string_view NomeDFe);
// The converter of the kind; evNaoMapeado, with Ok untouched, for a kind that
// nobody registered.
TdfTpEvento ConverteTextoEmTipoEventoDFe(bool& Ok, std::string_view Texto,
                                         std::string_view NomeDFe);

// Transport manifest.

enum TdfTpRod : uint8_t {
  trNaoAplicavel, trTruck, trToco, trCavaloMecanico, trVan, trUtilitario, trOutros
};
enum TdfTpCar : uint8_t {
  tcNaoAplicavel, tcAberta, tcFechadaBau, tcGraneleira, tcPortaContainer, tcSider
};
enum TdfTpProp : uint8_t { pvTacAgregado, pvTacIndependente, pvOutros };
enum TdfTpUnidTransp : uint8_t {
  utRodoviarioTracao, utRodoviarioReboque, utNavio, utBalsa, utAeronave, utVagao, utOutros
};
enum TdfTpUnidCarga : uint8_t { ucContainer, ucULD, ucPallet, ucOutros };
enum TdfCUnid : uint8_t { cu00, cu01, cu02, cu03, cu04, cu05 };
enum TdfTpNav : uint8_t { nvInterior, nvCabotagem };
enum TdfIndicador : uint8_t { inSim, inNao };

std::string ConverteTpRodEmTexto(TdfTpRod Valor);
TdfTpRod ConverteTextoEmTpRod(bool& Ok, std::string_view Texto);
std::string ConverteTpCarEmTexto(TdfTpCar Valor);
TdfTpCar ConverteTextoEmTpCar(bool& Ok, std::string_view Texto);
std::string ConverteTpPropEmTexto(TdfTpProp Valor);
TdfTpProp ConverteTextoEmTpProp(bool& Ok, std::string_view Texto);
std::string ConverteTpUnidTranspEmTexto(TdfTpUnidTransp Valor);
TdfTpUnidTransp ConverteTextoEmTpUnidTransp(bool& Ok, std::string_view Texto);
std::string ConverteTpUnidCargaEmTexto(TdfTpUnidCarga Valor);
TdfTpUnidCarga ConverteTextoEmTpUnidCarga(bool& Ok, std::string_view Texto);
std::string ConverteUnidadeCargaEmTexto(TdfCUnid Valor);
TdfCUnid ConverteTextoEmUnidadeCarga(bool& Ok, std::string_view Texto);
std::string ConverteTpNavEmTexto(TdfTpNav Valor);
TdfTpNav ConverteTextoEmTpNav(bool& Ok, std::string_view Texto);
std::string ConverteIndicadorEmTexto(TdfIndicador Valor);
TdfIndicador ConverteTextoEmIndicador(bool& Ok, std::string_view Texto);

// Import, payment, referenced process and CSC administration.

enum TdfTpViaTransp : uint8_t {
  vtMaritima, vtFluvial, vtLacustre, vtAerea, vtPostal, vtFerroviaria, vtRodoviaria,
  vtCondutoRedeTransmissao, vtMeiosProprios, vtEntradaSaidaFicta, vtCourier, vtEmMaos,
  vtPorReboque
};
enum TdfTpIntermedio : uint8_t { imContaPropria, imContaEOrdem, imEncomenda };
enum TdfTPag : uint8_t {
  fpDinheiro, fpCheque, fpCartaoCredito, fpCartaoDebito, fpCreditoLoja, fpValeAlimentacao,
  fpValeRefeicao, fpValePresente, fpValeCombustivel, fpDuplicataMercantil, fpBoletoBancario,
  fpDepositoBancario, fpPagamentoInstantaneo, fpTransferenciaBancaria, fpProgramaFidelidade,
  fpSemPagamento, fpRegimeEspecialNFF, fpOutro
};
enum TdfTBand : uint8_t {
  bd01, bd02, bd03, bd04, bd05, bd06, bd07, bd08, bd09, bd10, bd11, bd12, bd13, bd14, bd15,
  bd16, bd17, bd18, bd19, bd20, bd21, bd22, bd23, bd24, bd25, bd26, bd27, bd99, bdVazio = 255
};
enum TdfTpIntegra : uint8_t { igVazio, igIntegrado, igNaoIntegrado };
enum TdfIndProc : uint8_t {
  opSefaz, opJusticaFederal, opJusticaEstadual, opSecexRfb, opOutros
};
enum TdfIndOpCSC : uint8_t { ocConsultaCsc, ocNovoCsc, ocRevogaCsc };

std::string ConverteTpViaTranspEmTexto(TdfTpViaTransp Valor);
TdfTpViaTransp ConverteTextoEmTpViaTransp(bool& Ok, std::string_view Texto);
std::string ConverteTpIntermedioEmTexto(TdfTpIntermedio Valor);
TdfTpIntermedio ConverteTextoEmTpIntermedio(bool& Ok, std::string_view Texto);
std::string ConverteFormaPagamentoEmTexto(TdfTPag Valor);
TdfTPag ConverteTextoEmFormaPagamento(bool& Ok, std::string_view Texto);
std::string ConverteBandeiraCartaoEmTexto(TdfTBand Valor);
TdfTBand ConverteTextoEmBandeiraCartao(bool& Ok, std::string_view Texto);
std::string ConverteTpIntegraEmTexto(TdfTpIntegra Valor);
TdfTpIntegra ConverteTextoEmTpIntegra(bool& Ok, std::string_view Texto);
std::string ConverteIndProcEmTexto(TdfIndProc Valor);
TdfIndProc ConverteTextoEmIndProc(bool& Ok, std::string_view Texto);
std::string ConverteIndOpCscEmTexto(TdfIndOpCSC Valor);
TdfIndOpCSC ConverteTextoEmIndOpCsc(bool& Ok, std::string_view Texto);

// What the printouts show: the payment means (for fpOutro, OutroMeio when the
// document gives one) and the origin of a referenced process.
std::string DescreveFormaPagamento(TdfTPag Valor, std::string_view OutroMeio);
std::string DescreveIndProc(TdfIndProc Valor);

// DF-e distribution.

enum TdfCSitNFe : uint8_t { sd1, sd2, sd3, sd4 };
enum TdfModalCTe : uint8_t {
  mdRodoviario, mdAereo, mdAquaviario, mdFerroviario, mdDutoviario, mdMultimodal
};
enum TSchemaDFe : uint8_t {
  schresNFe, schresEvento, schprocNFe, schprocEventoNFe, schresCTe, schprocCTe, schprocCTeOS,
  schprocEventoCTe, schresMDFe, schprocMDFe, schprocEventoMDFe, schresBPe, schprocBPe,
  schprocEventoBPe, schprocGTVe,
  schDesconhecido  // no schema of the list: what a reader answers for one it does not know
};

TdfCSitNFe ConverteTextoEmSituacaoDFe(bool& Ok, std::string_view Texto);
TdfModalCTe ConverteTextoEmModal(bool& Ok, std::string_view Texto);
// The schema attribute of a docZip ("resNFe_v1.01.xsd"): the member named
// "sch" + the part before "_", letter case aside. Raises EVEZuException
// "\"<name>\" não é um valor TSchemaDFe válido." when there is none.
TSchemaDFe ConverteTextoEmSchemaDFe(std::string_view Texto);
TSchemaDFe ConverteTextoEmSchemaDFe(bool& Ok, std::string_view Texto);
