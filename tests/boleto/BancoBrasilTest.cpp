// Banco do Brasil and Pense Bank: nosso-número limits and forms by convênio
// and carteira, the check digit, barcodes, printed fields and digit checks.
#include <gtest/gtest.h>

#include "boleto/Boleto.h"
#include "boleto/banks/BancoBrasil.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// Requires Boleto.Cedente.Convenio to be filled beforehand, and sets the carteira before the
// number, because AtribuiNossoNumero refuses a title that lacks either one. The due date and the
// amount are fixed, so ConfereCodigoBarras can expect the same value digits from every title made
// here.
TVEZuTitulo& NovoTituloBancoBrasil(TVEZuBoleto& Boleto, const std::string& Carteira,
                                   const std::string& NossoNumero) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira(Carteira);
  T.AtribuiNossoNumero(NossoNumero);
  T.AtribuiVencimento(EncodeDate(2025, 3, 20));
  T.AtribuiValorDocumento(Currency::DeTexto("1234.56"));
  return T;
}

// A dynamic_cast to a reference throws std::bad_cast when the active bank is of another class. The
// Pense Bank test goes through here too, so that type must also be served by a TVEZuBancoBrasil.
TVEZuBancoBrasil& BancoBrasilDoBoleto(TVEZuBoleto& Boleto) {
  return dynamic_cast<TVEZuBancoBrasil&>(Boleto.Banco.BancoClass());
}

// The general digit recomputed: weights 2 to 9 from the right over the 43
// other digits, 11 minus the remainder, 1 for 0, 10 and 11.
char DigitoGeral(const std::string& Codigo) {
  // Index 4 holds the digit under test, so it is left out of its own sum.
  const std::string Outros = Codigo.substr(0, 4) + Codigo.substr(5);
  int Soma = 0, Peso = 2;
  for (auto C = Outros.rbegin(); C != Outros.rend(); ++C) {
    Soma += (*C - '0') * Peso;
    Peso = Peso == 9 ? 2 : Peso + 1;
  }
  // The remainder runs from 0 to 10, so the subtraction gives 11 down to 1: remainder 8 gives 3,
  // while remainders 0 and 1 give 11 and 10, which do not fit one character and become 1.
  const int Digito = 11 - Soma % 11;
  return Digito == 0 || Digito >= 10 ? '1' : static_cast<char>('0' + Digito);
}

// The barcode that a typeable line carries.
std::string CodigoDaLinha(std::string Linha) {
  // Without dots and spaces the line has 47 digits: fields of 10, 11 and 11, each closed by its
  // own check digit, then the general digit, the factor and the value.
  std::erase_if(Linha, [](char C) { return C == '.' || C == ' '; });
  // Indexes 9, 20 and 31 are the field check digits and are skipped. The 15 digits from index 32
  // return to their place behind the bank code, and the three pieces of 5, 10 and 10 digits form
  // the free field again: 4 + 15 + 25 = 44.
  return Linha.substr(0, 4) + Linha.substr(32, 15) + Linha.substr(4, 5) + Linha.substr(10, 10) +
         Linha.substr(21, 10);
}

void ConfereCodigoBarras(TVEZuBoleto& Boleto, const TVEZuTitulo& Titulo,
                         const std::string& CampoLivre) {
  const std::string Codigo = Boleto.Banco.MontaCodigoBarras(Titulo);
  // The indexing below needs the full length, so a wrong size leaves this helper at once. The
  // calling test still goes on after it.
  ASSERT_EQ(Codigo.size(), 44u);
  EXPECT_EQ(Codigo.substr(0, 4), "0019");
  EXPECT_EQ(Codigo[4], DigitoGeral(Codigo));
  EXPECT_EQ(Codigo.substr(9, 10), "0000123456");
  EXPECT_EQ(Codigo.substr(19), CampoLivre);
  // The round trip shows that the line loses no digit of the barcode.
  EXPECT_EQ(CodigoDaLinha(Boleto.Banco.MontaLinhaDigitavel(Codigo, Titulo)), Codigo);
}

}  // namespace

TEST(BancoBrasil, LimitesEFormasDoNossoNumero) {
  // Each free field has 25 digits, reached in two ways: 6 + 17 + 2 for the 17-digit numbers, and
  // 11 + 4 + 8 + 2 when agency and account are included. In the second row the number stands
  // without the convênio and the field ends in 21, not in the carteira.
  const struct {
    const char* Convenio;
    const char* Carteira;
    const char* NossoNumero;
    int Limite;
    const char* Armazenado;
    const char* Forma;
    const char* Impresso;
    const char* CampoLivre;
  } Casos[] = {
      {"1234567", "17", "1", 10, "0000000001", "12345670000000001", "12345670000000001",
       "000000"
       "12345670000000001"
       "17"},
      {"123456", "16", "12345678901234567", 17, "12345678901234567", "12345678901234567",
       "12345678901234567",
       "123456"
       "12345678901234567"
       "21"},
      // 9 x 5 + 8 x 4 + 7 x 3 + 6 x 2 + 5 x 1 + 4 x 6 + 3 x 5 + 2 x 4 + 9 x 3
      // + 8 x 2 + 7 x 1 = 212, remainder 3.
      {"123456", "17", "12345", 5, "12345", "12345612345", "12345612345-3",
       "12345612345"
       "0278"
       "00039232"
       "17"},
      // 9 x 1 + 2 x 4 + 9 x 3 + 8 x 2 + 7 x 1 = 67, remainder 1.
      {"1234", "18", "1", 7, "0000001", "12340000001", "12340000001-1",
       "12340000001"
       "0278"
       "00039232"
       "18"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Convenio) + " " + C.Carteira);
    TVEZuBoleto Boleto;
    PreparaCedente(Boleto, cobBancoDoBrasil);
    // The convênio has to be in place before the title is made, since it decides the width to
    // which the number is padded: "1" is stored with ten digits for 1234567 and with seven for
    // 1234.
    Boleto.Cedente.Convenio = C.Convenio;
    EXPECT_EQ(Boleto.Banco.CalculaTamanhoMaximoNossoNumero(C.Carteira, C.NossoNumero, C.Convenio),
              C.Limite);
    const TVEZuTitulo& T = NovoTituloBancoBrasil(Boleto, C.Carteira, C.NossoNumero);
    EXPECT_EQ(T.NossoNumero(), C.Armazenado);
    EXPECT_EQ(BancoBrasilDoBoleto(Boleto).FormataNossoNumero(T), C.Forma);
    EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), C.Impresso);
    ConfereCodigoBarras(Boleto, T, C.CampoLivre);
  }
}

TEST(BancoBrasil, TamanhoMaximoPorConvenioECarteira) {
  // With carteira 18 the length of the number itself matters: under 123456, one digit gives limit
  // 5 and eleven digits give 17. Carteira 11 does not widen that way: under 1234567 the same
  // eleven digits stay at 10. The padded " 123 " gets the 7 of a short convênio, not the 5 of
  // "12345".
  const struct {
    const char* Convenio;
    const char* Carteira;
    const char* NossoNumero;
    int Limite;
  } Casos[] = {
      {"123456", "17", "12345", 5},
      {"123456", "11", "1", 11},
      {"123456", "18", "12345678901", 17},
      {"123456", "18", "1", 5},
      {"12345", "11", "1", 5},
      {"1234567", "11", "12345678901", 10},
      {"1234567", "18", "12345678901", 17},
      {" 123 ", "17", "1", 7},
  };
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBancoDoBrasil);
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Convenio) + " " + C.Carteira + " " + C.NossoNumero);
    EXPECT_EQ(Boleto.Banco.CalculaTamanhoMaximoNossoNumero(C.Carteira, C.NossoNumero, C.Convenio),
              C.Limite);
  }
}

TEST(BancoBrasil, RecusaSemConvenioOuCarteira) {
  // Each row leaves out one of the two requirements, so the message tells which check answered.
  // The bank's name in it follows the billing type.
  const struct {
    TVEZuTipoCobranca Tipo;
    const char* Convenio;
    const char* Carteira;
    const char* Mensagem;
  } Casos[] = {
      {cobBancoDoBrasil, "", "17",
       "Banco do Brasil requer que o Convênio do Cedente seja informado."},
      {cobBancoDoBrasil, "1234567", "",
       "Banco do Brasil requer que a carteira seja informada antes do Nosso Número."},
      {cobPenseBankAPI, "", "17", "Pense Bank requer que o Convênio do Cedente seja informado."},
      {cobPenseBankAPI, "1234567", "",
       "Pense Bank requer que a carteira seja informada antes do Nosso Número."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mensagem);
    TVEZuBoleto Boleto;
    PreparaCedente(Boleto, C.Tipo);
    Boleto.Cedente.Convenio = C.Convenio;
    TVEZuTitulo& T = Boleto.CriaTituloNaLista();
    T.AtribuiCarteira(C.Carteira);
    EXPECT_EQ(MensagemDe([&] { T.AtribuiNossoNumero("1"); }), C.Mensagem);
    // A refused number leaves the title as it was, with nothing stored.
    EXPECT_EQ(T.NossoNumero(), "");
  }
}

TEST(BancoBrasil, DigitoDoNossoNumero) {
  // Convênio 1234 and carteira 18: the sum is 58 plus 9 times the number.
  const struct {
    const char* NossoNumero;
    const char* Digito;
  } Casos[] = {
      {"1", "1"},  // 67, remainder 1
      {"2", "X"},  // 76, remainder 10
      {"7", "0"},  // 121, remainder 0
      {"3", "8"},  // 85, remainder 8
  };
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBancoDoBrasil);
  Boleto.Cedente.Convenio = "1234";
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.NossoNumero);
    const TVEZuTitulo& T = NovoTituloBancoBrasil(Boleto, "18", C.NossoNumero);
    EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(T), C.Digito);
    EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T),
              std::string("123400000") + "0" + C.NossoNumero + "-" + C.Digito);
  }
}

TEST(BancoBrasil, ModoAPI) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBancoDoBrasilAPI);
  Boleto.Cedente.Convenio = "1234567";
  // Both digits are emptied to show that this mode neither prints nor demands them.
  Boleto.Cedente.AgenciaDigito.clear();
  Boleto.Cedente.ContaDigito.clear();
  const TVEZuTitulo& T = NovoTituloBancoBrasil(Boleto, "17", "1");
  EXPECT_EQ(BancoBrasilDoBoleto(Boleto).FormataNossoNumero(T), "00012345670000000001");
  // The leading "000" weighs nothing: 9 x 1 + 7 x 7 + 6 x 6 + 5 x 5 + 4 x 4
  // + 3 x 3 + 2 x 2 + 9 x 1 = 157, remainder 3.
  EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(T), "3");
  // The printed number has no "-3" after it, although the digit can be calculated. The barcode
  // below drops the leading "000" and keeps the 17-digit form.
  EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), "00012345670000000001");
  ConfereCodigoBarras(Boleto, T,
                      "000000"
                      "12345670000000001"
                      "17");
  EXPECT_EQ(Boleto.Banco.PegaAgenciaContaImpressa(T), "0278/39232");
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  EXPECT_EQ(MensagemDe([&] { Banco.ValidaDigitoAgencia(); }), "(nada)");
  EXPECT_EQ(MensagemDe([&] { Banco.ValidaDigitoConta(); }), "(nada)");
}

TEST(BancoBrasil, DigitosExigidosForaDoModoAPI) {
  // Pense Bank belongs here despite its API type: it demands both digits, even though its printed
  // agency and account omit them.
  const TVEZuTipoCobranca Tipos[] = {cobBancoDoBrasil, cobBancoDoBrasilWS, cobPenseBankAPI};
  for (const TVEZuTipoCobranca Tipo : Tipos) {
    SCOPED_TRACE(static_cast<int>(Tipo));
    TVEZuBoleto Boleto;
    PreparaCedente(Boleto, Tipo);
    Boleto.Cedente.AgenciaDigito.clear();
    Boleto.Cedente.ContaDigito.clear();
    TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
    EXPECT_EQ(MensagemDe([&] { Banco.ValidaDigitoAgencia(); }), "Dígito da agência não informado");
    EXPECT_EQ(MensagemDe([&] { Banco.ValidaDigitoConta(); }), "Dígito da conta não informado");
  }
}

TEST(BancoBrasil, CamposImpressos) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBancoDoBrasil);
  Boleto.Cedente.Convenio = "1234567";
  const TVEZuTitulo& T = NovoTituloBancoBrasil(Boleto, "17", "1");
  EXPECT_EQ(Boleto.Banco.PegaAgenciaContaImpressa(T), "0278-5/39232-7");
  EXPECT_EQ(Boleto.Banco.PegaCarteiraImpressa(T), "17");
  // The title stays the same; the modality is read from the Cedente at the moment of printing and
  // follows a slash when filled.
  Boleto.Cedente.Modalidade = "019";
  EXPECT_EQ(Boleto.Banco.PegaCarteiraImpressa(T), "17/019");
  EXPECT_EQ(Boleto.Banco.Nome(), "Banco do Brasil");
  EXPECT_EQ(Boleto.Banco.Numero(), 1);
  EXPECT_EQ(Boleto.Banco.Digito(), 9);
}

TEST(BancoBrasil, PenseBankMantemAFormaDoConvenio) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobPenseBankAPI);
  Boleto.Cedente.Convenio = "1234";
  const TVEZuTitulo& T = NovoTituloBancoBrasil(Boleto, "18", "1");
  EXPECT_EQ(BancoBrasilDoBoleto(Boleto).FormataNossoNumero(T), "12340000001");
  EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), "12340000001-1");
  // The Cedente still has its digits here, yet they are not printed. The nosso-número, in
  // contrast, keeps its "-1" and gains no leading "000".
  EXPECT_EQ(Boleto.Banco.PegaAgenciaContaImpressa(T), "0278/39232");
  ConfereCodigoBarras(Boleto, T,
                      "12340000001"
                      "0278"
                      "00039232"
                      "18");
  EXPECT_EQ(Boleto.Banco.Nome(), "Pense Bank");
}

TEST(BancoBrasil, ConvenioLongoRecusadoNoCodigoDeBarras) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBancoDoBrasil);
  // Eight digits fit none of the convênio forms: the number is accepted and formatted alone,
  // without the convênio, and the refusal comes when the barcode is built. The test looks for the
  // convênio inside the message, not for the whole text.
  Boleto.Cedente.Convenio = "12345678";
  const TVEZuTitulo& T = NovoTituloBancoBrasil(Boleto, "17", "1");
  EXPECT_EQ(BancoBrasilDoBoleto(Boleto).FormataNossoNumero(T), "0000000001");
  EXPECT_NE(MensagemDe([&] { Boleto.Banco.MontaCodigoBarras(T); }).find("12345678"),
            std::string::npos);
}
