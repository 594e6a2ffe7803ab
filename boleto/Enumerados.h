#pragma once
// Enumerations of the boleto component, its beneficiary and its titles. The
// values keep their order: saved components and the bank layouts use them.
#include <cstdint>

// The bank layout of the component; each value selects one layout
// (the table of layouts is in banks/Layouts.cpp).
enum TVEZuTipoCobranca : uint8_t {
  cobNenhum = 0,
  cobBancoDoBrasil,
  cobSantander,
  cobCaixaEconomica,
  cobCaixaSicob,
  cobBradesco,
  cobItau,
  cobBancoMercantil,
  cobSicred,
  cobBancoob,
  cobBanrisul,
  cobBanestes,
  cobHSBC,
  cobBancoDoNordeste,
  cobBRB,
  cobBicBanco,
  cobBradescoSICOOB,
  cobBancoSafra,
  cobSafraBradesco,
  cobBancoCECRED,
  cobBancoDaAmazonia,
  cobBancoDoBrasilSICOOB,
  cobUniprime,
  cobUnicredRS,
  cobBanese,
  cobCrediSIS,
  cobUnicredES,
  cobBancoCresolSCRS,
  cobCitiBank,
  cobBancoABCBrasil,
  cobDaycoval,
  cobUniprimeNortePR,
  cobBancoPine,
  cobBancoPineBradesco,
  cobUnicredSC,
  cobBancoAlfa,
  cobBancoDoBrasilAPI,
  cobBancoDoBrasilWS,
  cobBancoCresol,
  cobMoneyPlus,
  cobBancoC6,
  cobBancoRendimento,
  cobBancoInter,
  cobBancoSofisaSantander,
  cobBS2,
  cobPenseBankAPI,
  cobBTGPactual,
  cobBancoOriginal,
  cobBancoVotorantim,
  cobBancoPefisa,
  cobBancoFibra,
  cobBancoSofisaItau,
  cobBancoIndustrialBrasil,
  cobBancoAthenaBradesco,
  cobBancoQITechSCD,
};
inline constexpr int QuantidadeTiposCobranca = cobBancoQITechSCD + 1;

enum TVEZuLayoutRemessa : uint8_t { c400, c240 };

enum TVEZuPessoa : uint8_t { pFisica, pJuridica, pOutras, pNenhum };
// The beneficiary's kind: pFisica or pJuridica (a saved component may hold pOutras).
using TVEZuPessoaCedente = TVEZuPessoa;

enum TVEZuTipoCarteira : uint8_t { tctSimples, tctRegistrada, tctEletronica };
enum TVEZuResponEmissao : uint8_t {
  tbCliEmite, tbBancoEmite, tbBancoReemite, tbBancoNaoReemite, tbBancoPreEmite
};
enum TVEZuCaracTitulo : uint8_t {
  tcSimples, tcVinculada, tcCaucionada, tcDescontada, tcVendor, tcDireta,
  tcSimplesRapComReg, tcCaucionadaRapComReg, tcDiretaEspecial
};
enum TVEZuIdentDistribuicao : uint8_t { tbBancoDistribui, tbClienteDistribui };
enum TVEZuPIXTipoChave : uint8_t {
  tchNenhuma, tchEmail, tchCPF, tchCNPJ, tchCelular, tchAleatoria
};

enum TVEZuTipoDesconto : uint8_t {
  tdNaoConcederDesconto, tdValorFixoAteDataInformada, tdPercentualAteDataInformada,
  tdValorAntecipacaoDiaCorrido, tdValorAntecipacaoDiaUtil,
  tdPercentualSobreValorNominalDiaCorrido, tdPercentualSobreValorNominalDiaUtil,
  tdCancelamentoDesconto
};
enum TVEZuCodigoMoraJuros : uint8_t {
  cjValorDia, cjTaxaMensal, cjIsento, cjValorMensal, cjTaxaDiaria
};
enum TVEZuCodigoMulta : uint8_t { cmValorFixo, cmPercentual, cmIsento };
enum TVEZuCodigoDesconto : uint8_t { cdSemDesconto, cdValorFixo };
enum TVEZuCodigoProtestoNegativacao : uint8_t {
  cpnNenhum, cpnProtestarCorridos, cpnProtestarUteis, cpnNaoProtestar, cpnNegativar,
  cpnNegativarSemProtesto
};
enum TVEZuTipoContagemDias : uint8_t { tcdCorridos, tcdUteis };
enum TVEZuTipoImpressao : uint8_t { tiCarne, tiNormal };
enum TVEZuAceite : uint8_t { acSim, acNao };
enum TVEZuTipoPagamento : uint8_t {
  tpagAceitaQualquerValor, tpagAceitaValoresEntreMinimoMaximo, tpagNaoAceitaValorDivergente,
  tpagSomenteValorMinimo
};
