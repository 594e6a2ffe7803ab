/*
 * Converts between the codes written in fiscal documents and the program's enumerators, using
 * constant tables that pair a member with its text. Most tables are handed to KV_CONVERSOES;
 * functions written out below serve those with extra columns or a different way of reading. Event
 * types are read through a converter registered for the document kind, because several event codes
 * belong to more than one member. That list of converters is the only state that changes at run
 * time, and it must be filled before event texts are read.
 */
#include "fiscal/core/Conversao.h"

#include <vector>

#include "fiscal/core/CaixaAscii.h"
#include "fiscal/core/Enumerados.h"
#include "platform/base/Erros.h"

namespace {

// A state's abbreviation and its numeric code, searched in either direction.
struct TLinhaUf {
  std::string_view Sigla;
  int Codigo;
};

// Neither column repeats a value, so each direction has one answer at most. There is no row for
// foreign addresses: "EX" is not found.
constexpr TLinhaUf Ufs[] = {
    {"AC", 12}, {"AL", 27}, {"AP", 16}, {"AM", 13}, {"BA", 29}, {"CE", 23}, {"DF", 53},
    {"ES", 32}, {"GO", 52}, {"MA", 21}, {"MT", 51}, {"MS", 50}, {"MG", 31}, {"PA", 15},
    {"PB", 25}, {"PR", 41}, {"PE", 26}, {"PI", 22}, {"RJ", 33}, {"RN", 24}, {"RS", 43},
    {"RO", 11}, {"RR", 14}, {"SC", 42}, {"SP", 35}, {"SE", 28}, {"TO", 17},
};

// Document header.

constexpr TLinhaCodigo<TdfTipoAmbiente> TiposAmbiente[] = {{taProducao, "1"},
                                                           {taHomologacao, "2"}};
// Normal emission has a code of its own, "1"; no row stands for an empty text.
constexpr TLinhaCodigo<TdfTipoEmissao> TiposEmissao[] = {
    {teNormal, "1"}, {teContingencia, "2"}, {teSCAN, "3"},  {teDPEC, "4"},    {teFSDA, "5"},
    {teSVCAN, "6"},  {teSVCRS, "7"},        {teSVCSP, "8"}, {teOffLine, "9"},
};
// Code "0" is a real choice here, no printed document, and not a missing value.
constexpr TLinhaCodigo<TdfTipoImpressao> TiposImpressao[] = {
    {tiSemGeracao, "0"},   {tiRetrato, "1"}, {tiPaisagem, "2"},
    {tiSimplificado, "3"}, {tiNFCe, "4"},    {tiMsgEletronica, "5"},
};
// These codes begin at "0", unlike those of the emission types.
constexpr TLinhaCodigo<TdfProcEmi> ProcessosEmissao[] = {
    {pcAplicativoProprio, "0"}, {pcAvulsaFisco, "1"},
    {pcAvulsaSiteFisco, "2"},   {pcAplicativoFisco, "3"},
};
// The empty text has its own member, so a document without the indicator can be told from one that
// says "0".
constexpr TLinhaCodigo<TdfIndPag> IndicadoresPagamento[] = {
    {pgAVista, "0"}, {pgAPrazo, "1"}, {pgOutros, "2"}, {pgSemIndicacao, ""}};
// Incoming is "0" and outgoing is "1".
constexpr TLinhaCodigo<TdfTpNF> TiposNf[] = {{nfEntrada, "0"}, {nfSaida, "1"}};
constexpr TLinhaCodigo<TdfIdDest> IdsDestino[] = {
    {ddInterna, "1"}, {ddInterestadual, "2"}, {ddExterior, "3"}};
constexpr TLinhaCodigo<TdfIndFinal> IndicadoresFinal[] = {{cfNormal, "0"},
                                                          {cfConsumidorFinal, "1"}};
// The codes jump from "5" to "9", so a code cannot be worked out from a row's position.
constexpr TLinhaCodigo<TdfIndPres> IndicadoresPresenca[] = {
    {ppNaoSeAplica, "0"},      {ppPresencial, "1"},
    {ppInternet, "2"},         {ppTeleatendimento, "3"},
    {ppEntregaDomicilio, "4"}, {ppPresencialForaEstabelecimento, "5"},
    {ppOutros, "9"},
};
// The one list holding a member twice: the empty text reads as the normal
// regime, which writes its own code (the later row).
constexpr TLinhaCodigo<TdfCRT> Regimes[] = {
    {rtRegimeNormal, ""},
    {rtSimplesNacional, "1"},
    {rtSimplesExcessoSublimite, "2"},
    {rtRegimeNormal, "3"},
};
// Here too the codes are not continuous: non-contributors are "9", not "3".
constexpr TLinhaCodigo<TdfIndIEDest> IndicadoresIe[] = {
    {ieContribuinte, "1"}, {ieIsento, "2"}, {ieNaoContribuinte, "9"}};
// The codes mix digits and letters and must be handled as text.
constexpr TLinhaCodigo<TdfModECF> ModelosEcf[] = {
    {ecVazio, ""}, {ec2B, "2B"}, {ec2C, "2C"}, {ec2D, "2D"}};

// Item taxes.

constexpr TLinhaCodigo<TdfOrig> Origens[] = {
    {om0, "0"}, {om1, "1"}, {om2, "2"}, {om3, "3"}, {om4, "4"},  {om5, "5"},
    {om6, "6"}, {om7, "7"}, {om8, "8"}, {om9, "9"}, {omVazio, ""},
};
// Keeps the code apart from its group because several codes are written inside the same group of
// the layout.
struct TLinhaCsosn {
  TdfCSOSN Valor;
  std::string_view Texto;
  std::string_view Grupo;    // suffix of the group "ICMSSN"
  std::string_view IdGrupo;  // suffix of the group's identifier
};
// cs103 writes the code "103" but belongs to the group "ICMSSN102", with the identifier suffix
// "10d". cs102, cs300 and cs400 share that group, so a group name does not tell which member it
// came from; the code does.
constexpr TLinhaCsosn Csosns[] = {
    {csVazio, "", "", ""},        {cs101, "101", "101", "10c"}, {cs102, "102", "102", "10d"},
    {cs103, "103", "102", "10d"}, {cs201, "201", "201", "10e"}, {cs202, "202", "202", "10f"},
    {cs203, "203", "202", "10f"}, {cs300, "300", "102", "10d"}, {cs400, "400", "102", "10d"},
    {cs500, "500", "500", "10g"}, {cs900, "900", "900", "10h"},
};
// Written as the layout's plain code; read also from the marked forms of the
// sharing and repass groups.
struct TLinhaCstIcms {
  TdfCSTICMS Valor;
  std::string_view Texto;
  // Unlike Texto, this column has no repeated value, and so it can identify a member when reading.
  std::string_view Leitura;
  std::string_view IdGrupo;  // suffix of the group's identifier
};
// ci10 and ciPart10 both write "10"; reading tells them apart by "10" and "10part". In the same
// way ciRep41 and ciRep60 are read from "41rep" and "60rep". An empty IdGrupo, as in ci45, means
// that the member has no suffix to give.
constexpr TLinhaCstIcms CstsIcms[] = {
    {ciVazio, "", "", ""}, {ci00, "00", "00", "02"}, {ci10, "10", "10", "03"},
    {ci20, "20", "20", "04"}, {ci30, "30", "30", "05"}, {ci40, "40", "40", "06"},
    {ci41, "41", "41", "06"}, {ci45, "45", "45", ""}, {ci50, "50", "50", "06"},
    {ci51, "51", "51", "07"}, {ci60, "60", "60", "08"}, {ci70, "70", "70", "09"},
    {ci80, "80", "80", "10"}, {ci81, "81", "81", "11"}, {ci90, "90", "90", "12"},
    {ci91, "90", "91", ""}, {ciSN, "SN", "SN", ""}, {ciPart10, "10", "10part", "10a"},
    {ciPart90, "90", "90part", "10a"}, {ciRep41, "41", "41rep", "10b"},
    {ciRep60, "60", "60rep", "10b"}, {ci02, "02", "02", "13"}, {ci15, "15", "15", "14"},
    {ci53, "53", "53", "15"}, {ci61, "61", "61", "16"},
};
// Not interchangeable with the next table: the added value margin is "0" here and "4" there, and
// the fixed price list is "1" here and "5" there.
constexpr TLinhaCodigo<TdfModBC> ModalidadesBc[] = {
    {bcMargemValorAgregado, "0"}, {bcPauta, "1"}, {bcPrecoTabeladoMaximo, "2"},
    {bcValorOperacao, "3"},       {bcVazio, ""},
};
// Has its own enum besides its own numbering, so that a modality of one tax base is not passed as
// one of the other.
constexpr TLinhaCodigo<TdfModBCST> ModalidadesBcSt[] = {
    {bsPrecoTabeladoMaximo, "0"}, {bsListaNegativa, "1"},       {bsListaPositiva, "2"},
    {bsListaNeutra, "3"},         {bsMargemValorAgregado, "4"}, {bsPauta, "5"},
    {bsValorOperacao, "6"},       {bsVazio, ""},
};
// After "12" come only "16" and "90"; the empty row stands for no reason given.
constexpr TLinhaCodigo<TdfMotDesICMS> MotivosDesoneracao[] = {
    {dz1, "1"},   {dz2, "2"},   {dz3, "3"},   {dz4, "4"},   {dz5, "5"},
    {dz6, "6"},   {dz7, "7"},   {dz8, "8"},   {dz9, "9"},   {dz10, "10"},
    {dz11, "11"}, {dz12, "12"}, {dz16, "16"}, {dz90, "90"}, {dzVazio, ""},
};
// The rows are not in numeric order ("99" comes before "01"), so a new code should be checked
// against the whole list for duplicates. No row has an empty text.
constexpr TLinhaCodigo<TdfCSTIPI> CstsIpi[] = {
    {ipi00, "00"}, {ipi49, "49"}, {ipi50, "50"}, {ipi99, "99"}, {ipi01, "01"},
    {ipi02, "02"}, {ipi03, "03"}, {ipi04, "04"}, {ipi05, "05"}, {ipi51, "51"},
    {ipi52, "52"}, {ipi53, "53"}, {ipi54, "54"}, {ipi55, "55"},
};
// The same codes as the COFINS table below, under a separate enum. A code added to one usually
// concerns the other as well, and each table has to be changed on its own.
constexpr TLinhaCodigo<TdfCSTPIS> CstsPis[] = {
    {pis01, "01"}, {pis02, "02"}, {pis03, "03"}, {pis04, "04"}, {pis05, "05"}, {pis06, "06"},
    {pis07, "07"}, {pis08, "08"}, {pis09, "09"}, {pis49, "49"}, {pis50, "50"}, {pis51, "51"},
    {pis52, "52"}, {pis53, "53"}, {pis54, "54"}, {pis55, "55"}, {pis56, "56"}, {pis60, "60"},
    {pis61, "61"}, {pis62, "62"}, {pis63, "63"}, {pis64, "64"}, {pis65, "65"}, {pis66, "66"},
    {pis67, "67"}, {pis70, "70"}, {pis71, "71"}, {pis72, "72"}, {pis73, "73"}, {pis74, "74"},
    {pis75, "75"}, {pis98, "98"}, {pis99, "99"},
};
// Matches the PIS table row by row; the separate type keeps a PIS member from being passed where a
// COFINS one is expected.
constexpr TLinhaCodigo<TdfCSTCOFINS> CstsCofins[] = {
    {cof01, "01"}, {cof02, "02"}, {cof03, "03"}, {cof04, "04"}, {cof05, "05"}, {cof06, "06"},
    {cof07, "07"}, {cof08, "08"}, {cof09, "09"}, {cof49, "49"}, {cof50, "50"}, {cof51, "51"},
    {cof52, "52"}, {cof53, "53"}, {cof54, "54"}, {cof55, "55"}, {cof56, "56"}, {cof60, "60"},
    {cof61, "61"}, {cof62, "62"}, {cof63, "63"}, {cof64, "64"}, {cof65, "65"}, {cof66, "66"},
    {cof67, "67"}, {cof70, "70"}, {cof71, "71"}, {cof72, "72"}, {cof73, "73"}, {cof74, "74"},
    {cof75, "75"}, {cof98, "98"}, {cof99, "99"},
};
// Letters instead of numbers, with the empty text for a situation not given.
constexpr TLinhaCodigo<TdfCSitTribISSQN> SituacoesIssqn[] = {
    {stVazio, ""}, {stNormal, "N"}, {stRetida, "R"}, {stSubstituta, "S"}, {stIsenta, "I"}};
// Having no special regime is written as "0"; it is not left empty as in the table above.
constexpr TLinhaCodigo<TdfCRegTribISSQN> RegimesIssqn[] = {
    {rgNenhum, "0"},      {rgMicroempresaMunicipal, "1"}, {rgEstimativa, "2"},
    {rgSociedadeProfissionais, "3"}, {rgCooperativa, "4"}, {rgMEI, "5"},
    {rgMEEPP, "6"},
};
constexpr TLinhaCodigo<TdfIndISS> IndicadoresIss[] = {
    {isExigivel, "1"},  {isNaoIncidencia, "2"},           {isIsencao, "3"},
    {isExportacao, "4"}, {isImunidade, "5"},              {isSuspensaDecisaoJudicial, "6"},
    {isSuspensaProcessoAdministrativo, "7"},
};
// "No" is "2" in this table, whereas Indicadores writes it as "0"; the two must not be exchanged.
constexpr TLinhaCodigo<TdfIndIncentivo> IndicadoresIncentivo[] = {{icSim, "1"}, {icNao, "2"}};
// Three states: an empty text says nothing about the sum, while "0" states that the value is not
// part of it.
constexpr TLinhaCodigo<TdfIndSomaPISST> SomasPisSt[] = {
    {spVazio, ""}, {spNaoCompoe, "0"}, {spCompoe, "1"}};
// The same three states for COFINS, in an enum of its own.
constexpr TLinhaCodigo<TdfIndSomaCOFINSST> SomasCofinsSt[] = {
    {scVazio, ""}, {scNaoCompoe, "0"}, {scCompoe, "1"}};
// Only two states here, without a row for a missing value.
constexpr TLinhaCodigo<TdfIndTot> IndicadoresTotal[] = {{itNaoCompoeTotal, "0"},
                                                        {itCompoeTotal, "1"}};

// Events: one row per member, in member order, with its code and short name.
struct TLinhaEvento {
  TdfTpEvento Valor;
  std::string_view Texto;
  std::string_view Nome;
};
// Codes may repeat: "110112" belongs to both evEncerramento and evCancelamentoPorSubstituicao, and
// "240140" to evCTeSubstituicao and evCodigo240140. Writing works from the member and is not
// affected, but reading needs the document kind. Members named after their code have an empty
// short name, and evNaoMapeado carries a negative number that no event code uses.
constexpr TLinhaEvento Eventos[] = {
    {evNaoMapeado, "-99999", "NaoMapeado"},
    {evCCe, "110110", "CCe"},
    {evCancelamento, "110111", "Cancelamento"},
    {evManifDestConfirmacao, "210200", "ManifDestConfirmacao"},
    {evManifDestCiencia, "210210", "ManifDestCiencia"},
    {evManifDestDesconhecimento, "210220", "ManifDestDesconhecimento"},
    {evManifDestOperNaoRealizada, "210240", "ManifDestOperNaoRealizada"},
    {evEncerramento, "110112", "Encerramento"},
    {evEPEC, "110113", "EPEC"},
    {evInclusaoCondutor, "110114", "InclusaoCondutor"},
    {evMultiModal, "110160", "MultiModal"},
    {evRegistroPassagem, "310620", "RegistroPassagem"},
    {evRegistroPassagemBRId, "510620", "RegistroPassagemBRId"},
    {evEPECNFe, "110140", "EPECNFe"},
    {evRegistroCTe, "610600", "RegistroCTe"},
    {evRegistroPassagemNFeCancelado, "610501", "RegistroPassagemNFeCancelado"},
    {evRegistroPassagemNFeRFID, "610550", "RegistroPassagemNFeRFID"},
    {evCTeCancelado, "610601", "CTeCancelado"},
    {evMDFeCancelado, "610611", "MDFeCancelado"},
    {evVistoriaSuframa, "990900", "VistoriaSuframa"},
    {evPedProrrog1, "111500", "PedProrrog1"},
    {evPedProrrog2, "111501", "PedProrrog2"},
    {evCanPedProrrog1, "111502", "CanPedProrrog1"},
    {evCanPedProrrog2, "111503", "CanPedProrrog2"},
    {evEventoFiscoPP1, "411500", "EventoFiscoPP1"},
    {evEventoFiscoPP2, "411501", "EventoFiscoPP2"},
    {evEventoFiscoCPP1, "411502", "EventoFiscoCPP1"},
    {evEventoFiscoCPP2, "411503", "EventoFiscoCPP2"},
    {evRegistroPassagemNFe, "610500", "RegistroPassagemNFe"},
    {evConfInternalizacao, "990910", "ConfInternalizacao"},
    {evCTeAutorizado, "000000", "CTeAutorizado"},
    {evMDFeAutorizado, "610610", "MDFeAutorizado"},
    {evPrestDesacordo, "610110", "PrestDesacordo"},
    {evGTV, "110170", "GTV"},
    {evMDFeAutorizado2, "310610", "MDFeAutorizado2"},
    {evNaoEmbarque, "110115", "NaoEmbarque"},
    {evMDFeCancelado2, "310611", "MDFeCancelado2"},
    {evMDFeAutorizadoComCTe, "610614", "MDFeAutorizadoComCTe"},
    {evRegPasNfeProMDFe, "610510", "RegPasNfeProMDFe"},
    {evRegPasNfeProMDFeCte, "610514", "RegPasNfeProMDFeCte"},
    {evRegPasAutMDFeComCte, "610554", "RegPasAutMDFeComCte"},
    {evCancelamentoMDFeAutComCTe, "610615", "CancelamentoMDFeAutComCTe"},
    {evAverbacaoExportacao, "790700", "AverbacaoExportacao"},
    {evAutCteComplementar, "240130", "AutCteComplementar"},
    {evCancCteComplementar, "240131", "CancCteComplementar"},
    {evCTeSubstituicao, "240140", "CTeSubstituicao"},
    {evCTeAnulacao, "240150", "CTeAnulacao"},
    {evLiberacaoEPEC, "240160", "LiberacaoEPEC"},
    {evLiberacaoPrazoCanc, "240170", "LiberacaoPrazoCanc"},
    {evAutorizadoRedespacho, "440130", "AutorizadoRedespacho"},
    {evAutorizadoRedespIntermed, "440140", "AutorizadoRedespIntermed"},
    {evAutorizadoSubcontratacao, "440150", "AutorizadoSubcontratacao"},
    {evAutorizadoServMultimodal, "440160", "AutorizadoServMultimodal"},
    {evCancelamentoPorSubstituicao, "110112", "CancelamentoPorSubstituicao"},
    {evAlteracaoPoltrona, "110116", "AlteracaoPoltrona"},
    {evCodigo110180, "110180", ""},
    {evCodigo110181, "110181", ""},
    {evCodigo110115, "110115", ""},
    {evCodigo240140, "240140", ""},
    {evCodigo240150, "240150", ""},
    {evCodigo240170, "240170", ""},
    {evCodigo110116, "110116", ""},
    {evExcessoBagagem, "110117", "ExcessoBagagem"},
    {evEncerramentoFisco, "310112", "EncerramentoFisco"},
    {evComprEntregaNFe, "110130", "ComprEntregaNFe"},
    {evCancComprEntregaNFe, "110131", "CancComprEntregaNFe"},
    {evAtorInteressadoNFe, "110150", "AtorInteressadoNFe"},
    {evComprEntregaCTe, "610130", "ComprEntregaCTe"},
    {evCancComprEntregaCTe, "610131", "CancComprEntregaCTe"},
    {evCodigo110117, "110117", ""},
    {evCodigo110118, "110118", ""},
    {evCancPrestDesacordo, "610111", "CancPrestDesacordo"},
    {evInsucessoEntregaCTe, "110190", "InsucessoEntregaCTe"},
    {evCancInsucessoEntregaCTe, "110191", "CancInsucessoEntregaCTe"},
};
// There is no "4", "7" or "8"; the tax authority is "5", not the next number after "3".
constexpr TLinhaCodigo<TdfTpAutor> Autores[] = {
    {auEmpresaEmitente, "1"}, {auEmpresaDestinataria, "2"}, {auEmpresa, "3"},
    {auFisco, "5"},           {auRFB, "6"},                 {auOutrosOrgaos, "9"},
};

// Transport manifest.

constexpr TLinhaCodigo<TdfTpRod> TiposRodado[] = {
    {trNaoAplicavel, "00"}, {trTruck, "01"},      {trToco, "02"},   {trCavaloMecanico, "03"},
    {trVan, "04"},          {trUtilitario, "05"}, {trOutros, "06"},
};
// "Not applicable" has the written code "00" and is not an empty text, as in the table of wheel
// sets above.
constexpr TLinhaCodigo<TdfTpCar> TiposCarroceria[] = {
    {tcNaoAplicavel, "00"}, {tcAberta, "01"},         {tcFechadaBau, "02"},
    {tcGraneleira, "03"},   {tcPortaContainer, "04"}, {tcSider, "05"},
};
constexpr TLinhaCodigo<TdfTpProp> TiposProprietario[] = {
    {pvTacAgregado, "0"}, {pvTacIndependente, "1"}, {pvOutros, "2"}};
// Numbers the transport units, while the next table numbers the cargo units; "1" is a tractor
// vehicle here and a container there.
constexpr TLinhaCodigo<TdfTpUnidTransp> UnidadesTransporte[] = {
    {utRodoviarioTracao, "1"}, {utRodoviarioReboque, "2"}, {utNavio, "3"}, {utBalsa, "4"},
    {utAeronave, "5"},         {utVagao, "6"},             {utOutros, "7"},
};
constexpr TLinhaCodigo<TdfTpUnidCarga> UnidadesCarga[] = {
    {ucContainer, "1"}, {ucULD, "2"}, {ucPallet, "3"}, {ucOutros, "4"}};
// The leading zero is part of each code.
constexpr TLinhaCodigo<TdfCUnid> UnidadesMedida[] = {
    {cu00, "00"}, {cu01, "01"}, {cu02, "02"}, {cu03, "03"}, {cu04, "04"}, {cu05, "05"}};
constexpr TLinhaCodigo<TdfTpNav> TiposNavegacao[] = {{nvInterior, "0"}, {nvCabotagem, "1"}};
// A plain yes or no, with "1" for yes and "0" for no.
constexpr TLinhaCodigo<TdfIndicador> Indicadores[] = {{inSim, "1"}, {inNao, "0"}};

// Import, payment, referenced process and CSC administration.

constexpr TLinhaCodigo<TdfTpViaTransp> ViasTransporte[] = {
    {vtMaritima, "1"},        {vtFluvial, "2"},
    {vtLacustre, "3"},        {vtAerea, "4"},
    {vtPostal, "5"},          {vtFerroviaria, "6"},
    {vtRodoviaria, "7"},      {vtCondutoRedeTransmissao, "8"},
    {vtMeiosProprios, "9"},   {vtEntradaSaidaFicta, "10"},
    {vtCourier, "11"},        {vtEmMaos, "12"},
    {vtPorReboque, "13"},
};
constexpr TLinhaCodigo<TdfTpIntermedio> TiposIntermedio[] = {
    {imContaPropria, "1"}, {imContaEOrdem, "2"}, {imEncomenda, "3"}};
// The third column is the wording for people, used by DescreveFormaPagamento; the document gets
// the code. Codes jump from "05" to "10" and from "19" to "90".
constexpr TLinhaComDescricao<TdfTPag> FormasPagamento[] = {
    {fpDinheiro, "01", "Dinheiro"},
    {fpCheque, "02", "Cheque"},
    {fpCartaoCredito, "03", "Cartão de Crédito"},
    {fpCartaoDebito, "04", "Cartão de Débito"},
    {fpCreditoLoja, "05", "Crédito Loja"},
    {fpValeAlimentacao, "10", "Vale Alimentação"},
    {fpValeRefeicao, "11", "Vale Refeição"},
    {fpValePresente, "12", "Vale Presente"},
    {fpValeCombustivel, "13", "Vale Combustível"},
    {fpDuplicataMercantil, "14", "Duplicata Mercantil"},
    {fpBoletoBancario, "15", "Boleto Bancário"},
    {fpDepositoBancario, "16", "Deposito Bancário"},
    {fpPagamentoInstantaneo, "17", "Pagamento Instantâneo (PIX)"},
    {fpTransferenciaBancaria, "18", "Transferência Bancária"},
    {fpProgramaFidelidade, "19", "Programa Fidelidade"},
    {fpSemPagamento, "90", "Sem Pagamento"},
    {fpRegimeEspecialNFF, "98", "Regime Especial NFF"},
    {fpOutro, "99", "Outro"},
};
// Card brands are named by number only. "99" follows "27" directly, and the empty row stands for a
// brand not given.
constexpr TLinhaCodigo<TdfTBand> Bandeiras[] = {
    {bd01, "01"}, {bd02, "02"}, {bd03, "03"}, {bd04, "04"}, {bd05, "05"}, {bd06, "06"},
    {bd07, "07"}, {bd08, "08"}, {bd09, "09"}, {bd10, "10"}, {bd11, "11"}, {bd12, "12"},
    {bd13, "13"}, {bd14, "14"}, {bd15, "15"}, {bd16, "16"}, {bd17, "17"}, {bd18, "18"},
    {bd19, "19"}, {bd20, "20"}, {bd21, "21"}, {bd22, "22"}, {bd23, "23"}, {bd24, "24"},
    {bd25, "25"}, {bd26, "26"}, {bd27, "27"}, {bd99, "99"}, {bdVazio, ""},
};
// An empty text means that nothing was said about integration, which differs from "2", not
// integrated.
constexpr TLinhaCodigo<TdfTpIntegra> TiposIntegracao[] = {
    {igVazio, ""}, {igIntegrado, "1"}, {igNaoIntegrado, "2"}};
// Like the payment forms, holds a code for the document and a description for people.
constexpr TLinhaComDescricao<TdfIndProc> OrigensProcesso[] = {
    {opSefaz, "0", "SEFAZ"},
    {opJusticaFederal, "1", "JUSTIÇA FEDERAL"},
    {opJusticaEstadual, "2", "JUSTIÇA ESTADUAL"},
    {opSecexRfb, "3", "SECEX / RFB"},
    {opOutros, "9", "OUTROS"},
};
// Asking for, creating and revoking a code are three operations of one request, told apart by this
// number.
constexpr TLinhaCodigo<TdfIndOpCSC> OperacoesCsc[] = {
    {ocConsultaCsc, "1"}, {ocNovoCsc, "2"}, {ocRevogaCsc, "3"}};

// DF-e distribution.

constexpr TLinhaCodigo<TdfCSitNFe> SituacoesNFe[] = {
    {sd1, "1"}, {sd2, "2"}, {sd3, "3"}, {sd4, "4"}};
// Read by ConverteTextoEmModal only; the codes have two digits, with the zero.
constexpr TLinhaCodigo<TdfModalCTe> ModaisCTe[] = {
    {mdRodoviario, "01"},  {mdAereo, "02"},      {mdAquaviario, "03"},
    {mdFerroviario, "04"}, {mdDutoviario, "05"}, {mdMultimodal, "06"},
};
// Each member by its own name.
constexpr TLinhaCodigo<TSchemaDFe> SchemasDFe[] = {
    {schresNFe, "schresNFe"},
    {schresEvento, "schresEvento"},
    {schprocNFe, "schprocNFe"},
    {schprocEventoNFe, "schprocEventoNFe"},
    {schresCTe, "schresCTe"},
    {schprocCTe, "schprocCTe"},
    {schprocCTeOS, "schprocCTeOS"},
    {schprocEventoCTe, "schprocEventoCTe"},
    {schresMDFe, "schresMDFe"},
    {schprocMDFe, "schprocMDFe"},
    {schprocEventoMDFe, "schprocEventoMDFe"},
    {schresBPe, "schresBPe"},
    {schprocBPe, "schprocBPe"},
    {schprocEventoBPe, "schprocEventoBPe"},
    {schprocGTVe, "schprocGTVe"},
};

// Registered per document kind while the program starts.
struct TStrToTpEventoDFe {
  // Turns an event code into a member under the rules of one document kind.
  TConversorTipoEvento Conversor;
  std::string NomeDFe;  // upper-cased
};

// The list is made on the first call. Registrations run while the program starts, when a global
// list in this unit might not have been constructed yet.
std::vector<TStrToTpEventoDFe>& ConversoresTipoEvento() {
  static std::vector<TStrToTpEventoDFe> Lista;
  return Lista;
}

}  // namespace

// The comparison is exact: "SP" gives 35, while "sp" or an unknown abbreviation gives -1.
int ConverteSiglaUfEmCodigo(std::string_view Sigla) {
  for (const auto& Uf : Ufs)
    if (Uf.Sigla == Sigla) return Uf.Codigo;
  return -1;
}

// 35 gives "SP". A code outside the table gives an empty text, not an exception, so the caller has
// to test for it.
std::string ConverteCodigoUfEmSigla(int Codigo) {
  for (const auto& Uf : Ufs)
    if (Uf.Codigo == Codigo) return std::string(Uf.Sigla);
  return "";
}

// Each line ties a conversion name to an enum and its table, and the three must agree. CstsIcms
// and Eventos are absent because their texts do not identify a single member; SituacoesNFe,
// ModaisCTe and SchemasDFe are absent because they are only read. All five are served by the
// functions written out below.
KV_CONVERSOES(TipoAmbiente, TdfTipoAmbiente, TiposAmbiente)
KV_CONVERSOES(TipoEmissao, TdfTipoEmissao, TiposEmissao)
KV_CONVERSOES(TipoImpressao, TdfTipoImpressao, TiposImpressao)
KV_CONVERSOES(ProcEmi, TdfProcEmi, ProcessosEmissao)
KV_CONVERSOES(IndPag, TdfIndPag, IndicadoresPagamento)
KV_CONVERSOES(TpNf, TdfTpNF, TiposNf)
KV_CONVERSOES(IdDest, TdfIdDest, IdsDestino)
KV_CONVERSOES(IndFinal, TdfIndFinal, IndicadoresFinal)
KV_CONVERSOES(IndPres, TdfIndPres, IndicadoresPresenca)
KV_CONVERSOES(Crt, TdfCRT, Regimes)
KV_CONVERSOES(IndIeDest, TdfIndIEDest, IndicadoresIe)
KV_CONVERSOES(ModeloEcf, TdfModECF, ModelosEcf)

KV_CONVERSOES(OrigemMercadoria, TdfOrig, Origens)
KV_CONVERSOES(Csosn, TdfCSOSN, Csosns)
KV_CONVERSOES(ModBc, TdfModBC, ModalidadesBc)
KV_CONVERSOES(ModBcSt, TdfModBCST, ModalidadesBcSt)
KV_CONVERSOES(MotDesIcms, TdfMotDesICMS, MotivosDesoneracao)
KV_CONVERSOES(CstIpi, TdfCSTIPI, CstsIpi)
KV_CONVERSOES(CstPis, TdfCSTPIS, CstsPis)
KV_CONVERSOES(CstCofins, TdfCSTCOFINS, CstsCofins)
KV_CONVERSOES(SitTribIssqn, TdfCSitTribISSQN, SituacoesIssqn)
KV_CONVERSOES(RegTribIssqn, TdfCRegTribISSQN, RegimesIssqn)
KV_CONVERSOES(IndIss, TdfIndISS, IndicadoresIss)
KV_CONVERSOES(IndIncentivo, TdfIndIncentivo, IndicadoresIncentivo)
KV_CONVERSOES(IndSomaPisSt, TdfIndSomaPISST, SomasPisSt)
KV_CONVERSOES(IndSomaCofinsSt, TdfIndSomaCOFINSST, SomasCofinsSt)
KV_CONVERSOES(IndTot, TdfIndTot, IndicadoresTotal)

KV_CONVERSOES(TpAutor, TdfTpAutor, Autores)

KV_CONVERSOES(TpRod, TdfTpRod, TiposRodado)
KV_CONVERSOES(TpCar, TdfTpCar, TiposCarroceria)
KV_CONVERSOES(TpProp, TdfTpProp, TiposProprietario)
KV_CONVERSOES(TpUnidTransp, TdfTpUnidTransp, UnidadesTransporte)
KV_CONVERSOES(TpUnidCarga, TdfTpUnidCarga, UnidadesCarga)
KV_CONVERSOES(UnidadeCarga, TdfCUnid, UnidadesMedida)
KV_CONVERSOES(TpNav, TdfTpNav, TiposNavegacao)
KV_CONVERSOES(Indicador, TdfIndicador, Indicadores)

KV_CONVERSOES(TpViaTransp, TdfTpViaTransp, ViasTransporte)
KV_CONVERSOES(TpIntermedio, TdfTpIntermedio, TiposIntermedio)
KV_CONVERSOES(FormaPagamento, TdfTPag, FormasPagamento)
KV_CONVERSOES(BandeiraCartao, TdfTBand, Bandeiras)
KV_CONVERSOES(TpIntegra, TdfTpIntegra, TiposIntegracao)
KV_CONVERSOES(IndProc, TdfIndProc, OrigensProcesso)
KV_CONVERSOES(IndOpCsc, TdfIndOpCSC, OperacoesCsc)

std::string ConverteCstIcmsEmTexto(TdfCSTICMS Valor) {
  // Gives the plain code, so ci60 and ciRep60 both become "60"; the member cannot be recovered
  // from this text alone.
  return ConverteEnumeradoEmTexto(Valor, CstsIcms);
}

TdfCSTICMS ConverteTextoEmCstIcms(bool& Ok, std::string_view Texto) {
  // Searches the marked column: "10" gives ci10 and "10part" gives ciPart10. Whoever reads a
  // sharing or repass group has to add the mark, because the bare code leads to the ordinary
  // member.
  return ConverteTextoEmEnumerado(Ok, Texto, CstsIcms, &TLinhaCstIcms::Leitura);
}

std::string ObtemIdGrupoIcms(TdfCSTICMS Valor) {
  // Members of one group share a suffix: ci40, ci41 and ci50 all give "06".
  return ConverteEnumeradoEmTexto(Valor, CstsIcms, &TLinhaCstIcms::IdGrupo);
}

std::string ObtemGrupoIcmsSn(TdfCSOSN Valor) {
  // Gives the group, not the code: cs400 answers "102", and csVazio an empty text.
  return ConverteEnumeradoEmTexto(Valor, Csosns, &TLinhaCsosn::Grupo);
}

std::string ObtemIdGrupoIcmsSn(TdfCSOSN Valor) {
  // Goes with the group above: cs203 answers "10f", the same as cs202, whose group it shares.
  return ConverteEnumeradoEmTexto(Valor, Csosns, &TLinhaCsosn::IdGrupo);
}

std::string ConverteTipoEventoEmCodigo(TdfTpEvento Valor) {
  // Members that share a code give the same text; both evNaoEmbarque and evCodigo110115 become
  // "110115".
  return ConverteEnumeradoEmTexto(Valor, Eventos);
}

std::string ConverteTipoEventoEmNome(TdfTpEvento Valor) {
  // Empty for the members whose row has no name, such as evCodigo110180, so it cannot serve as a
  // unique key.
  return ConverteEnumeradoEmTexto(Valor, Eventos, &TLinhaEvento::Nome);
}

void RegistraConversorTipoEvento(TConversorTipoEvento Conversor, std::string_view NomeDFe) {
  // Makes an owned copy in capitals, since the list outlives the text behind NomeDFe. "NFe" and
  // "nfe" count as one kind.
  std::string Nome = MaiusculasAscii(NomeDFe);
  auto& Lista = ConversoresTipoEvento();
  // The first converter of a kind stays; a later registration under the same name is ignored.
  for (const auto& Registro : Lista)
    if (Registro.NomeDFe == Nome) return;
  Lista.push_back({Conversor, std::move(Nome)});
}

TdfTpEvento ConverteTextoEmTipoEventoDFe(bool& Ok, std::string_view Texto,
                                         std::string_view NomeDFe) {
  // Capitalised in the same way as at registration, or the names would not meet.
  const std::string Nome = MaiusculasAscii(NomeDFe);
  // The kind's converter settles codes that several members share, such as "110112".
  for (const auto& Registro : ConversoresTipoEvento())
    if (Registro.NomeDFe == Nome) return Registro.Conversor(Ok, Texto);
  // No converter was registered for this kind.
  return evNaoMapeado;
}

std::string DescreveFormaPagamento(TdfTPag Valor, std::string_view OutroMeio) {
  // The free text counts only for the "other" form. fpOutro with "Vale" gives "Vale" and with
  // nothing gives "Outro"; fpCheque gives "Cheque" whatever OutroMeio holds.
  if (Valor == fpOutro && !OutroMeio.empty()) return std::string(OutroMeio);
  return ConverteEnumeradoEmTexto(Valor, FormasPagamento,
                                  &TLinhaComDescricao<TdfTPag>::Descricao);
}

std::string DescreveIndProc(TdfIndProc Valor) {
  // Answers the wording for people: opSecexRfb gives "SECEX / RFB", while its code in the document
  // is "3".
  return ConverteEnumeradoEmTexto(Valor, OrigensProcesso,
                                  &TLinhaComDescricao<TdfIndProc>::Descricao);
}

TdfCSitNFe ConverteTextoEmSituacaoDFe(bool& Ok, std::string_view Texto) {
  // Reads the situation from a distribution answer: "1" gives sd1.
  return ConverteTextoEmEnumerado(Ok, Texto, SituacoesNFe);
}

TdfModalCTe ConverteTextoEmModal(bool& Ok, std::string_view Texto) {
  // "01" gives mdRodoviario and "06" gives mdMultimodal.
  return ConverteTextoEmEnumerado(Ok, Texto, ModaisCTe);
}

namespace {

// Cuts the text at the first "_" and puts "sch" in front when it is not there: "resNFe_v1.01.xsd"
// becomes "schresNFe", and "schprocNFe" stays as it is. Without a "_" the whole text is used. An
// empty text becomes "sch", which is no row of the table.
std::string NomeMembroSchema(std::string_view Texto) {
  std::string Nome(Texto.substr(0, Texto.find('_')));
  if (!Nome.starts_with("sch")) Nome.insert(0, "sch");
  return Nome;
}

}  // namespace

TSchemaDFe ConverteTextoEmSchemaDFe(bool& Ok, std::string_view Texto) {
  // The table holds member names, so a schema file name has to be put in that form first. The
  // temporary string lasts until the search has finished.
  return ConverteTextoEmEnumerado(Ok, NomeMembroSchema(Texto), SchemasDFe);
}

// The raising form, for callers that cannot go on without a known schema.
TSchemaDFe ConverteTextoEmSchemaDFe(std::string_view Texto) {
  bool Ok;
  const TSchemaDFe Schema = ConverteTextoEmSchemaDFe(Ok, Texto);
  // The message shows the name that was searched for, with the prefix and without the version,
  // which may differ from the text received.
  if (!Ok)
    throw EVEZuException("\"" + NomeMembroSchema(Texto) + "\" não é um valor TSchemaDFe válido.");
  return Schema;
}
