// Santander: nosso-número digit, free field, barcode and printed fields, the
// codes of the records and the occurrence and motive tables.
#include <gtest/gtest.h>

#include "boleto/Boleto.h"
#include "boleto/banks/Santander.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// The cast to a reference throws std::bad_cast when the selected bank is another one, so call this
// after PreparaSantander has chosen cobSantander. It reaches the methods the tests call on the
// layout itself, such as MontaCampoLivre.
TVEZuBancoSantander& Layout(TVEZuBoleto& Boleto) {
  return dynamic_cast<TVEZuBancoSantander&>(Boleto.Banco.BancoClass());
}

// Tests that need another modalidade, beneficiary code or emission setting overwrite it after this
// call, before the first calculation that reads it.
void PreparaSantander(TVEZuBoleto& Boleto, TVEZuLayoutRemessa LayoutRemessa = c400) {
  PreparaCedente(Boleto, cobSantander, LayoutRemessa);
  Boleto.Cedente.CodigoTransmissao = "12345";
  Boleto.Cedente.Modalidade = "101";
}

// The title belongs to the list inside Boleto, so the returned reference must not outlive it.
// Carteira, due date and value are fixed; a test that depends on one of them sets it again on the
// result.
TVEZuTitulo& NovoTituloSantander(TVEZuBoleto& Boleto, const std::string& NossoNumero) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("101");
  T.AtribuiNossoNumero(NossoNumero);
  T.AtribuiVencimento(EncodeDate(2025, 3, 20));
  T.AtribuiValorDocumento(Currency::DeTexto("150.25"));
  return T;
}

// The digit is modulo 11 with weights 2 to 9 from the right, restarting at 2. CNAB 400 takes the
// last seven digits: 6789012 gives 4+3+0+45+48+49+48 = 197, remainder 10, digit 11-10 = 1. CNAB
// 240 takes all twelve: the other five add 45+8+9+8+5 for 272, remainder 8, digit 3. For 45 the
// sum is 10+12 = 22, remainder 0, and the digit is 0 in both layouts.
TEST(Santander, DigitoDoNossoNumeroNosDoisLeiautes) {
  struct Caso {
    std::string NossoNumero;
    TVEZuLayoutRemessa LayoutRemessa;
    std::string Texto;
    int Soma;
    std::string Digito;
  };
  const Caso Casos[] = {
      {"123456789012", c400, "6789012", 197, "1"},
      {"123456789012", c240, "123456789012", 272, "3"},
      {"45", c400, "0000045", 22, "0"},
      {"45", c240, "000000000045", 22, "0"},
  };
  for (const Caso& C : Casos) {
    SCOPED_TRACE(C.NossoNumero + (C.LayoutRemessa == c240 ? " 240" : " 400"));
    TVEZuBoleto Boleto;
    PreparaSantander(Boleto, C.LayoutRemessa);
    const TVEZuTitulo& T = NovoTituloSantander(Boleto, C.NossoNumero);
    EXPECT_EQ(Layout(Boleto).MontaTextoDigitoNossoNumero(T), C.Texto);
    EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(T), C.Digito);
    // Soma is state left in the layout's digit calculator by the last calculation, so this check
    // must follow CalculaDigitoNossoNumero with no other digit computed in between.
    EXPECT_EQ(Layout(Boleto).VEZuCalcDigito.Soma, C.Soma);
  }
}

// VersaoDF decides whether the digit goes with the number. With 1.2 it is printed after a space
// and fills the last of the 13 places in the free field; with V1 it is dropped from both, and a
// leading zero keeps the 13 places full.
TEST(Santander, NossoNumeroImpressoECampoLivre) {
  struct Caso {
    std::string VersaoDF, Impresso, NoCampoLivre;
  };
  const Caso Casos[] = {
      {"1.2", "123456789012 1", "1234567890121"},
      {"V1", "123456789012", "0123456789012"},
  };
  for (const Caso& C : Casos) {
    SCOPED_TRACE(C.VersaoDF);
    TVEZuBoleto Boleto;
    PreparaSantander(Boleto);
    Boleto.Configuracoes.WebService.VersaoDF = C.VersaoDF;
    const TVEZuTitulo& T = NovoTituloSantander(Boleto, "123456789012");
    EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), C.Impresso);
    const std::string Campo = Layout(Boleto).MontaCampoLivre(T);
    // A wrong length would shift or cut the slice below, so the test stops here. Positions count
    // from 1 and include both ends: 9 to 21 is 13 characters.
    ASSERT_EQ(Campo.size(), 25u);
    EXPECT_EQ(Posicoes(Campo, 9, 21), C.NoCampoLivre);
  }
}

// The free field has fixed widths, so a long beneficiary code is cut to its first seven digits
// (123456789 gives 1234567) and an empty modalidade becomes 000. Without both, the later columns
// would move.
TEST(Santander, CampoLivreComModalidadeVaziaECodigoLongo) {
  TVEZuBoleto Boleto;
  PreparaSantander(Boleto);
  Boleto.Cedente.Modalidade = "";
  Boleto.Cedente.CodigoCedente = "123456789";
  const TVEZuTitulo& T = NovoTituloSantander(Boleto, "45");
  const std::string Campo = Layout(Boleto).MontaCampoLivre(T);
  ConfereTrechos(Campo, {{1, 1, "9"}, {2, 8, "1234567"}, {22, 22, "0"}, {23, 25, "000"}});
}

TEST(Santander, CarteiraCincoViraCentoEUmENoRegistroCincoOuUm) {
  TVEZuBoleto Boleto;
  PreparaSantander(Boleto);
  TVEZuTitulo& T = NovoTituloSantander(Boleto, "45");
  T.AtribuiCarteira("5");
  // Building the barcode changes the title: carteira 5 is replaced by 101, which is what the
  // checks below then see.
  Boleto.Banco.MontaCodigoBarras(T);
  EXPECT_EQ(T.Carteira(), "101");
  EXPECT_EQ(Layout(Boleto).PegaCodigoCarteira(T), "5");
  // The same title now gives 1 instead of 5, because the record code also depends on who issues
  // the slip.
  Boleto.Cedente.ResponEmissao = tbBancoEmite;
  EXPECT_EQ(Layout(Boleto).PegaCodigoCarteira(T), "1");
}

// A published example: beneficiary 0707077, modalidade 102, nosso número
// 1234567, due on 22/07/2012, R$ 2.952,95.
TEST(Santander, ExemploPublicadoPeloSeletor) {
  TVEZuBoleto Boleto;
  PreparaSantander(Boleto);
  // The remaining checks mean nothing for another bank, so a wrong selection ends the test here.
  ASSERT_EQ(Boleto.Banco.Numero(), 33);
  EXPECT_EQ(Boleto.Banco.Digito(), 7);
  EXPECT_EQ(Boleto.Banco.Nome(), "BANCO SANTANDER");
  EXPECT_EQ(Boleto.Banco.PegaLocalPagamento(),
            "Pagar preferencialmente nas agencias do BANCO SANTANDER");
  Boleto.Cedente.CodigoCedente = "0707077";
  Boleto.Cedente.Modalidade = "102";
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiNossoNumero("1234567");
  T.AtribuiVencimento(EncodeDate(2012, 7, 22));
  T.AtribuiValorDocumento(Currency::DeTexto("2952.95"));
  // The seven digits given come back padded with zeros to twelve.
  EXPECT_EQ(T.NossoNumero(), "000001234567");
  // 1234567 weighs 14+18+20+20+18+14+8 = 112, remainder 2, so the digit is 9.
  EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(T), "9");
  // Reads as 9, beneficiary 0707077, number with digit 0000012345679, a fixed 0 and modalidade
  // 102: 1+7+13+1+3 = 25 characters.
  EXPECT_EQ(Layout(Boleto).MontaCampoLivre(T), "9070707700000123456790102");
  const std::string Barras = Boleto.Banco.MontaCodigoBarras(T);
  // Bank 033, currency 9, check digit 5, due factor 5402 (days from 07/10/1997 to 22/07/2012),
  // value 0000295295 in cents, then the free field.
  EXPECT_EQ(Barras, "03395540200002952959070707700000123456790102");
  // The free field is split into 90707, 0770000012 and 3456790102, each group closed by its own
  // digit (3, 3 and 9); the barcode's check digit, factor and value follow.
  EXPECT_EQ(Boleto.Banco.MontaLinhaDigitavel(Barras, T),
            "03399.07073 07700.000123 34567.901029 5 54020000295295");
  EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), "000001234567 9");
  EXPECT_EQ(Boleto.Banco.PegaAgenciaContaImpressa(T), "0278-5/0707077");
}

// The same kind has a different code in each layout: DM is 02 in CNAB 240 and 01 in CNAB 400. A
// value that is already a code, such as 13, passes through. Unknown text differs too: CNAB 400
// returns it unchanged, while CNAB 240 raises an error.
TEST(Santander, EspecieDoDocumentoECaracteristica) {
  struct Caso {
    TVEZuLayoutRemessa LayoutRemessa;
    std::string Especie, Esperado;
  };
  const Caso Casos[] = {
      {c240, "DM", "02"},
      {c400, "DM", "01"},
      {c240, "13", "13"},
      {c400, "XX", "XX"},
      {c240, "XX", "Espécie de documento informada incorretamente!"},
  };
  for (const Caso& C : Casos) {
    SCOPED_TRACE(C.Especie);
    TVEZuBoleto Boleto;
    PreparaSantander(Boleto, C.LayoutRemessa);
    TVEZuTitulo& T = NovoTituloSantander(Boleto, "45");
    T.EspecieDoc = C.Especie;
    std::string Codigo;
    const std::string Erro = MensagemDe([&] { Codigo = Layout(Boleto).PegaCodigoEspecieDoc(T); });
    // MensagemDe answers "(nada)" when nothing was thrown, so one expected column can hold either
    // the code or the error message.
    EXPECT_EQ(Erro == "(nada)" ? Codigo : Erro, C.Esperado);
  }
  TVEZuBoleto Boleto;
  PreparaSantander(Boleto);
  TVEZuTitulo& T = NovoTituloSantander(Boleto, "45");
  T.CaracTitulo = tcVinculada;
  EXPECT_EQ(Layout(Boleto).PegaCodigoCaracteristicaTitulo(T), "5");
}

// The four characters read as protest code, two digits of days and write-off code. Without protest
// they are 0, 00 and 2; with five calendar days they are 1, 05 and 2. An empty Instrucao2 gives
// the 2, and 5 is refused with an error.
TEST(Santander, InstrucoesDoCnab240) {
  struct Caso {
    const char* Nome;
    bool Protesto;
    std::string Instrucao1, Instrucao2, Esperado;
  };
  const Caso Casos[] = {
      {"sem protesto", false, "", "", "0002"},
      {"protesto em 5 dias corridos", true, "06", "", "1052"},
      {"baixa inválida", false, "", "5", "Código de Baixa/Devolução informado incorretamente!"},
  };
  for (const Caso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TVEZuBoleto Boleto;
    PreparaSantander(Boleto, c240);
    TVEZuTitulo& T = NovoTituloSantander(Boleto, "45");
    if (C.Protesto) {
      T.DataProtesto = T.Vencimento() + 5;
      T.DiasDeProtesto = 5;
      T.TipoDiasProtesto = tcdCorridos;
    }
    T.Instrucao1 = C.Instrucao1;
    T.Instrucao2 = C.Instrucao2;
    std::string Campo;
    const std::string Erro = MensagemDe([&] { Campo = Layout(Boleto).MontaInstrucoes400(T); });
    EXPECT_EQ(Erro == "(nada)" ? Campo : Erro, C.Esperado);
    EXPECT_EQ(T.Instrucao1, C.Instrucao1);  // computed for the records only
  }
}

// The two conversions are not exact inverses. CNAB 400 codes 19 and 25 share one kind, which goes
// back as 25; CNAB 240 codes 22 and 24 go back as 24. Unlisted codes, such as 99, become
// toRetornoOutrasOcorrencias, whose code is 02 but whose text is empty. Kind 61 has a code and no
// text either.
TEST(Santander, OcorrenciasETextos) {
  struct Caso {
    TVEZuLayoutRemessa LayoutRemessa;
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
    std::string CodigoDeVolta, Texto;
  };
  const Caso Casos[] = {
      {c400, 19, toRetornoRecebimentoInstrucaoProtestar, "25", "25-Protestar Título"},
      {c400, 25, toRetornoRecebimentoInstrucaoProtestar, "25", "25-Protestar Título"},
      {c240, 22, toRetornoRetiradoDeCartorio, "24",
       "24-Retirada de Cartório/Manutenção em Carteira"},
      {c240, 24, toRetornoRetiradoDeCartorio, "24",
       "24-Retirada de Cartório/Manutenção em Carteira"},
      {c240, 51, toRetornoTituloDDAReconhecidoPagador, "51",
       "51-Título DDA Reconhecido Pelo Sacado"},
      {c400, 35, toRetornoTituloDDAReconhecidoPagador, "35",
       "35-Título DDA Reconhecido Pelo Sacado"},
      {c400, 51, toRetornoOutrasOcorrencias, "02", ""},
      {c240, 61, toRetornoConfirmacaoAlteracaoValorNominal, "61", ""},
      {c400, 61, toRetornoConfirmacaoAlteracaoValorNominal, "61", ""},
      {c240, 2, toRetornoRegistroConfirmado, "02", "02-Entrada Tít.Confirmada"},
      {c400, 24, toRetornoCustasCartorio, "24", "24-Custas de Cartório"},
      {c240, 99, toRetornoOutrasOcorrencias, "02", ""},
  };
  for (const Caso& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Codigo) + (C.LayoutRemessa == c240 ? " 240" : " 400"));
    TVEZuBoleto Boleto;
    PreparaSantander(Boleto, C.LayoutRemessa);
    TVEZuBancoSantander& L = Layout(Boleto);
    EXPECT_EQ(L.ConverteCodigoParaOcorrencia(C.Codigo), C.Tipo);
    EXPECT_EQ(L.ConverteOcorrenciaParaCodigo(C.Tipo), C.CodigoDeVolta);
    EXPECT_EQ(L.DescreveTipoOcorrencia(C.Tipo), C.Texto);
  }
  // A kind that the CNAB 240 column sends to "02" on purpose reads as that code.
  TVEZuBoleto Boleto;
  PreparaSantander(Boleto, c240);
  EXPECT_EQ(Layout(Boleto).DescreveTipoOcorrencia(toRetornoCustasCartorio),
            "02-Entrada Tít.Confirmada");
}

// Fallback texts carry the motive with three digits in CNAB 400 (23 gives 023) and two in CNAB
// 240, where 123 is cut to 12. Some CNAB 240 pairs give an empty text instead, such as motive 66
// on a refused entry.
TEST(Santander, MotivosEComandos) {
  struct Caso {
    TVEZuLayoutRemessa LayoutRemessa;
    TVEZuTipoOcorrencia Tipo;
    int Motivo;
    std::string Texto;
  };
  const Caso Casos[] = {
      {c400, toRetornoRegistroRecusado, 23, "023 - Outros Motivos"},
      {c400, toRetornoRegistroRecusado, 3, "003-DATA VENCIMENTO NAO NUMERICA"},
      {c400, toRetornoLiquidado, 3, "003-DATA VENCIMENTO NAO NUMERICA"},
      {c240, toRetornoRegistroRecusado, 66, ""},
      {c240, toRetornoRegistroRecusado, 8, "Nosso numero invalido"},
      {c240, toRetornoRegistroConfirmado, 5, "05 - Outros Motivos"},
      {c240, toRetornoAlteracaoDadosRejeitados, 123, "12 - Outros Motivos"},
      {c240, toRetornoLiquidadoPorConta, 2, "02-Por conta"},
      {c240, toRetornoLiquidado, 10, ""},
  };
  for (const Caso& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Motivo) + (C.LayoutRemessa == c240 ? " 240" : " 400"));
    TVEZuBoleto Boleto;
    PreparaSantander(Boleto, C.LayoutRemessa);
    EXPECT_EQ(Layout(Boleto).DescreveMotivoRejeicao(C.Tipo, C.Motivo), C.Texto);
  }
  TVEZuBoleto Boleto;
  PreparaSantander(Boleto, c240);
  TVEZuBancoSantander& L = Layout(Boleto);
  EXPECT_EQ(L.ConverteOcorrenciaRemessaParaCodigo(toRemessaConcederDesconto), "10");
  EXPECT_EQ(L.ConverteCodigoParaOcorrenciaRemessa(10), toRemessaConcederDesconto);
  EXPECT_EQ(L.ConverteCodigoParaOcorrenciaRemessa(3), toRemessaRegistrar);
  // The layout reads LayoutRemessa from the boleto at each call, so the reference L stays usable
  // and answers from the other table after this change: the discount command goes from 10 to 01.
  Boleto.LayoutRemessa = c400;
  EXPECT_EQ(L.ConverteOcorrenciaRemessaParaCodigo(toRemessaConcederDesconto), "01");
  EXPECT_EQ(L.ConverteOcorrenciaRemessaParaCodigo(toRemessaBaixar), "02");
}

}  // namespace
