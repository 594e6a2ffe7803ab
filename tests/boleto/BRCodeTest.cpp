/*
 * Exercises the Pix code text in both directions: setters bring each field to its final form,
 * MontaTexto writes the fields as id, two-digit length and value and closes with the checksum in
 * field 63, and LeTexto splits such a text back into fields. The expected texts come from the
 * central bank's examples and from a second checksum routine kept here, so the code under test
 * doesn't confirm itself. The dynamic variant adds rules for the URL and the TxId, and a title's
 * own Pix object builds a whole code from the beneficiary's data. Refusals are compared by
 * message, and IgnorarErros lets incomplete data through.
 */
#include "boleto/BRCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>

#include "boleto/Boleto.h"
#include "platform/base/Codificacao.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// The central bank's dynamic example (Manual de Padrões para Iniciação do Pix).
constexpr char ExemploBanco[] =
    "00020101021226770014BR.GOV.BCB.PIX2555pix.example.com/qr/93598be0-1bd0-4997-8318-"
    "81776a1d8a995204000053039865802BR5907EMPRESA6009SAO PAULO62070503***6304EEAB";
// The central bank's static example.
constexpr char ExemploEstaticoBanco[] =
    "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR5913"
    "Fulano de Tal6008BRASILIA62070503***63041D3D";
constexpr char UrlExemplo[] = "https://pix.example.com/qr/93598be0-1bd0-4997-8318-81776a1d8a99";

// CRC-16/CCITT-FALSE computed another way: a byte at a time from a table.
std::string CrcPorTabela(const std::string& Texto) {
  // Entry N is the checksum register after N alone has gone through eight shifts, so the loop
  // below handles a whole byte with one lookup. The casts drop the bits that move past the
  // sixteenth.
  std::array<uint16_t, 256> Tabela{};
  for (unsigned Byte = 0; Byte < 256; ++Byte) {
    uint16_t Valor = static_cast<uint16_t>(Byte << 8);
    for (int Bit = 0; Bit < 8; ++Bit)
      Valor = static_cast<uint16_t>((Valor & 0x8000) ? (Valor << 1) ^ 0x1021 : Valor << 1);
    Tabela[Byte] = Valor;
  }
  // The register starts at FFFF, which is why an empty text gives "FFFF" rather than "0000".
  uint16_t Crc = 0xFFFF;
  for (const unsigned char Byte : Texto)
    Crc = static_cast<uint16_t>((Crc << 8) ^ Tabela[((Crc >> 8) ^ Byte) & 0xFF]);
  char Hex[5];
  std::snprintf(Hex, sizeof Hex, "%04X", Crc);
  return Hex;
}

// The message of the EVEZuPixException that the action raises, or "(nada)".
std::string MensagemPix(const std::function<void()>& Acao) {
  // Just this exception type is caught. An error of another type escapes and fails the test, so a
  // message compared through here also proves the type.
  try {
    Acao();
  } catch (const EVEZuPixException& E) {
    return E.what();
  }
  return "(nada)";
}

}  // namespace

TEST(BRCode, CRC16) {
  // "123456789" with 29B1 is the usual check value of this CRC. The checksum covers the text up to
  // and including "6304", so the bank's example is cut by its last four characters only. Where the
  // table routine supplies the expected value, the first comparison below is the one that tests
  // the code.
  const struct {
    std::string Texto, Crc;
  } Casos[] = {
      {"123456789", "29B1"},
      {"", "FFFF"},
      {std::string(ExemploBanco).substr(0, std::string(ExemploBanco).size() - 4), "EEAB"},
      {"5909São Paulo6304", CrcPorTabela("5909São Paulo6304")},  // "ã" is two bytes
      {"Preço: R$ 10,00 – à vista", CrcPorTabela("Preço: R$ 10,00 – à vista")},
      {"Pagamento à vista", "CCFA"},  // over Windows-1252 bytes it would be FA70
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(CRC16BRCode(C.Texto), C.Crc);
    EXPECT_EQ(CrcPorTabela(C.Texto), C.Crc);
  }
  EXPECT_NE(CRC16BRCode("5909São Paulo6304"), CRC16BRCode("5909Sao Paulo6304"));
}

// The recipient's fields are written in ASCII, accents folded, so the
// central bank's static example comes out byte for byte from accented
// input; a code read from elsewhere keeps its UTF-8 text.
TEST(BRCode, CamposDoRecebedorEmAscii) {
  TVEZuBRCode Codigo;
  // Only the key is given, as element 01 of template 26. MontaTexto adds the identifier as element
  // 00, and the two make up the 58 characters announced by 2658.
  Codigo.MerchantAccountPIX.AtribuiValor(1, "123e4567-e12b-12d1-a456-426655440000");
  Codigo.AtribuiMerchantName("Fulano de Tál");
  Codigo.AtribuiMerchantCity("BRASÍLIA");
  EXPECT_EQ(Codigo.MontaTexto(), ExemploEstaticoBanco);

  // Folding comes with the cut at 25 characters: the dash becomes a hyphen, and the name ends
  // right after "Filial".
  Codigo.AtribuiMerchantName("Açougue São João – Filial nº 2");
  Codigo.AtribuiMerchantCity("Itaquaquecetuba");
  Codigo.AtribuiAdditionalInfo("Pagamento à vista, referência março/ª");
  const std::string Texto = Codigo.MontaTexto();
  EXPECT_TRUE(std::all_of(Texto.begin(), Texto.end(), [](char C) { return C >= 0x20 && C <= 0x7E; })) << Texto;
  EXPECT_EQ(Codigo.MerchantName(), "Acougue Sao Joao - Filial");
  EXPECT_EQ(Codigo.MerchantCity(), "Itaquaquecetuba");
  EXPECT_EQ(Codigo.AdditionalInfo(), "Pagamento a vista, referencia marco/a");
  EXPECT_NE(Texto.find("0237Pagamento a vista, referencia marco/a"), std::string::npos) << Texto;
  EXPECT_EQ(Texto.substr(Texto.size() - 4), CrcPorTabela(Texto.substr(0, Texto.size() - 4)));

  TVEZuBRCode Lido;
  // The à takes two bytes, yet the declared length is 17, since lengths count characters. The text
  // ends at "6304" with no checksum after it, and reading still accepts it.
  Lido.LeTexto("00020126210217Pagamento \xC3\xA0 vista5802BR6304");
  EXPECT_EQ(Lido.AdditionalInfo(), "Pagamento à vista");
}

TEST(BRCode, LeOExemploDoBancoCentral) {
  TVEZuBRCode Codigo;
  Codigo.LeTexto(ExemploBanco);
  EXPECT_EQ(Codigo.PayloadFormatIndicator(), 1);
  EXPECT_EQ(Codigo.PointOfInitiationMethod(), 12);
  EXPECT_EQ(Codigo.MerchantCategoryCode(), 0);
  EXPECT_EQ(Codigo.TransactionCurrency(), 986);
  EXPECT_EQ(Codigo.CountryCode(), "BR");
  EXPECT_EQ(Codigo.MerchantName(), "EMPRESA");
  EXPECT_EQ(Codigo.MerchantCity(), "SAO PAULO");
  EXPECT_EQ(Codigo.PegaValor(63), "EEAB");
  EXPECT_EQ(Codigo.MerchantAccountPIX.PegaValor(0), "BR.GOV.BCB.PIX");
  EXPECT_EQ(Codigo.URL(), "pix.example.com/qr/93598be0-1bd0-4997-8318-81776a1d8a99");
  EXPECT_EQ(Codigo.TxId(), "***");
  EXPECT_TRUE(Codigo.MerchantAccountOther.Vazia());
  EXPECT_TRUE(Codigo.UnreservedTemplate.Vazia());

  // Rebuilt, the identifier is written in lower case: the fields stay.
  TVEZuBRCode Refeito;
  // The change of case in the identifier alters the checksummed text, so field 63 has to be
  // computed again and can't be carried over from the text that was read.
  const std::string Texto = Codigo.MontaTexto();
  Refeito.LeTexto(Texto);
  EXPECT_EQ(Refeito.MerchantAccountPIX.PegaValor(0), "br.gov.bcb.pix");
  EXPECT_EQ(Refeito.URL(), Codigo.URL());
  EXPECT_EQ(Refeito.MerchantName(), "EMPRESA");
  EXPECT_EQ(Refeito.PegaValor(63), CrcPorTabela(Texto.substr(0, Texto.size() - 4)));
}

TEST(BRCode, QrCodeDinamicoDoTitulo) {
  TVEZuBoleto Boleto;
  Boleto.Cedente.Nome = "EMPRESA";
  Boleto.Cedente.Cidade = "SAO PAULO";
  Boleto.Cedente.CEP = "01310100";
  TVEZuTitulo& Titulo = Boleto.CriaTituloNaLista();
  // The TxId has 26 letters, the shortest length a dynamic code takes. It stays on the Pix object,
  // while the code itself carries "***" in field 62.
  const std::string TxId = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  TVEZuBoletoPIXQRCode& Pix = Titulo.PegaQrCodePix();
  Pix.MontaQrCodeDinamico(UrlExemplo, TxId, Titulo);
  EXPECT_EQ(Pix.Emv(),
            "00020101021226770014br.gov.bcb.pix2555pix.example.com/qr/93598be0-1bd0-4997-8318-"
            "81776a1d8a995204000053039865802BR5907EMPRESA6009SAO PAULO61080131010062070503***"
            "6304E88A");
  EXPECT_EQ(Pix.Url(), UrlExemplo);
  EXPECT_EQ(Pix.TxId(), TxId);

  // The CEP's digits, then the zeros.
  Boleto.Cedente.CEP = "01310-100";
  Pix.MontaQrCodeDinamico(UrlExemplo, TxId, Titulo);
  EXPECT_NE(Pix.Emv().find("610801310100"), std::string::npos);

  EXPECT_EQ(MensagemDe([&] { Pix.MontaQrCodeDinamico("", TxId, Titulo); }),
            "URL e TXID é obrigatório!");
  // The handlers are tried in order, so the derived type must come first; after the base type it
  // would never be reached, and the wrong kind of error would pass.
  try {
    Pix.MontaQrCodeDinamico(UrlExemplo, "", Titulo);
    ADD_FAILURE() << "no error";
  } catch (const EVEZuPixException&) {
    ADD_FAILURE() << "a plain error, not one of the code";
  } catch (const EVEZuException& E) {
    EXPECT_STREQ(E.what(), "URL e TXID é obrigatório!");
  }
}

TEST(BRCode, CodigoNovoTemOsPadroes) {
  TVEZuBRCode Codigo;
  Codigo.AtribuiMerchantName("Loja");
  Codigo.AtribuiMerchantCity("Recife");
  // Besides the name and the city, a new code brings format 01, category 0000, currency 986,
  // country BR and TxId "***". Template 26 is absent because nothing was put in it.
  const std::string Texto = Codigo.MontaTexto();
  EXPECT_EQ(Texto.substr(0, Texto.size() - 4),
            "0002015204000053039865802BR5904Loja6006Recife62070503***6304");
  EXPECT_EQ(Texto.substr(Texto.size() - 4), CrcPorTabela(Texto.substr(0, Texto.size() - 4)));

  TVEZuBRCode SemNome;
  SemNome.AtribuiMerchantCity("Recife");
  EXPECT_EQ(MensagemPix([&] { SemNome.MontaTexto(); }),
            "Campo obrigatório, não informado: MerchantName");
  SemNome.IgnorarErros = true;
  EXPECT_EQ(MensagemPix([&] { SemNome.MontaTexto(); }), "(nada)");

  TVEZuPIXQRCodeDinamico SemUrl;
  SemUrl.AtribuiMerchantName("Loja");
  SemUrl.AtribuiMerchantCity("Recife");
  EXPECT_EQ(MensagemPix([&] { SemUrl.MontaTexto(); }), "Campo obrigatório, não informado: URL");

  // The other templates carry this system's identifier.
  Codigo.MerchantAccountOther.AtribuiValor(1, "abc");
  // Position 6 is right after "000201", so template 27 is written in id order. Its length of 35 is
  // 4 + 24 for the identifier and 7 for "0103abc".
  EXPECT_EQ(Codigo.MontaTexto().find("27350024br.com.kovra.empresarial0103abc"), 6u);
}

TEST(BRCode, CamposEmSuaForma) {
  TVEZuBRCode Codigo;
  const struct {
    const char* Caso;
    std::function<std::string()> Campo;
    std::string Esperado;
  } Casos[] = {
      {"nome cortado a 25",
       [&] {
         // The outer blanks go before the cut; otherwise they would use up two of the 25
         // characters. The city below is cut at 15 in the same way.
         Codigo.AtribuiMerchantName("  Comercio de Alimentos Bom Preco  ");
         return Codigo.MerchantName();
       },
       "Comercio de Alimentos Bom"},
      {"cidade sem acentos",
       [&] {
         Codigo.AtribuiMerchantCity("São João do Piauí");
         return Codigo.MerchantCity();
       },
       "Sao Joao do Pia"},
      {"https:// tirado do inicio",
       [&] {
         Codigo.AtribuiURL(" https://pix.exemplo.com/qr/1 ");
         return Codigo.URL();
       },
       "pix.exemplo.com/qr/1"},
      {"https:// fora do inicio fica",
       [&] {
         // The prefix is removed only at the start, so the same characters later in the address
         // remain.
         Codigo.AtribuiURL("pix.exemplo.com/https://1");
         return Codigo.URL();
       },
       "pix.exemplo.com/https://1"},
      {"pais em maiusculas e 2 letras",
       [&] {
         Codigo.AtribuiCountryCode("bra");
         return Codigo.CountryCode();
       },
       "BR"},
      {"CEP so digitos",
       [&] {
         Codigo.AtribuiPostalCode("01310-100");
         return Codigo.PostalCode();
       },
       "01310100"},
      {"TxId vazio",
       [&] {
         Codigo.AtribuiTxId("  ");
         return Codigo.TxId();
       },
       "***"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(C.Campo(), C.Esperado);
  }
}

TEST(BRCode, Recusas) {
  // The cases share these two objects, and a refused value raises before the next case runs.
  // IgnorarErros must stay off during the loop, so it is switched on only after it. A TxId needs
  // 26 to 35 letters or digits, and a category is 0 or lies between 100 and 9999. The last case
  // has 99 characters in 100 bytes and passes, so the limit counts characters.
  TVEZuPIXQRCodeDinamico Dinamico;
  TVEZuEMVList Lista;
  const struct {
    const char* Caso;
    std::function<void()> Acao;
    const char* Mensagem;
  } Casos[] = {
      {"MCC 99", [&] { Dinamico.AtribuiMerchantCategoryCode(99); }, "MCC fora da Faixa, 0100-9999"},
      {"MCC 10000", [&] { Dinamico.AtribuiMerchantCategoryCode(10000); },
       "MCC fora da Faixa, 0100-9999"},
      {"MCC 0", [&] { Dinamico.AtribuiMerchantCategoryCode(0); }, "(nada)"},
      {"MCC 100", [&] { Dinamico.AtribuiMerchantCategoryCode(100); }, "(nada)"},
      {"tamanho 00", [&] { Lista.LeTexto("000001"); }, "String EMV inválida"},
      {"id em letras", [&] { Lista.LeTexto("AB0201"); }, "String EMV inválida"},
      {"tamanho em letras", [&] { Lista.LeTexto("00XX01"); }, "String EMV inválida"},
      {"TxId de 25", [&] { Dinamico.AtribuiTxId(std::string(25, 'A')); },
       "Chave TxId inferior a 26 Caracteres"},
      {"TxId de 36", [&] { Dinamico.AtribuiTxId(std::string(36, 'A')); },
       "Chave TxId excede 35 Caracteres"},
      {"TxId com hifen", [&] { Dinamico.AtribuiTxId("ABCDEFGHIJKLM-NOPQRSTUVWXYZ"); },
       "Caracteres inválidos no TxId"},
      {"TxId de 26", [&] { Dinamico.AtribuiTxId(std::string(26, 'a')); }, "(nada)"},
      {"id 100", [&] { Lista.AtribuiValor(100, "x"); }, "O ID máximo para EMV é 99"},
      {"valor de 100", [&] { Lista.AtribuiValor(1, std::string(100, 'x')); },
       "O tamanho máximo para conteúdo EMV é 99"},
      {"valor de 99 com acento", [&] { Lista.AtribuiValor(1, std::string(98, 'x') + "ç"); },
       "(nada)"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(MensagemPix(C.Acao), C.Mensagem);
  }
  // The limits are given with the maximum first. An empty result means valid, and the blanks
  // around the 26 letters are not counted.
  EXPECT_EQ(ValidaChaveTxId(" " + std::string(26, 'Z') + " ", 35, 26), "");

  // Let through: the base code takes any TxId, a dynamic one ignoring errors too.
  TVEZuBRCode Base;
  Base.AtribuiTxId("TX-1");
  EXPECT_EQ(Base.TxId(), "TX-1");
  Dinamico.IgnorarErros = true;
  Dinamico.AtribuiTxId("curto");
  EXPECT_EQ(Dinamico.TxId(), "curto");
}

TEST(BRCode, UltimoElementoCurtoFicaComOQueResta) {
  TVEZuEMVList Lista;
  // Field 59 announces ten characters and only seven are left; the reader keeps those seven and
  // raises no error.
  Lista.LeTexto("0002015910EMPRESA");
  EXPECT_EQ(Lista.PegaValor(0), "01");
  EXPECT_EQ(Lista.PegaValor(59), "EMPRESA");
  Lista.LeTexto("5");  // one character: no element
  // The earlier elements are gone as well, so each LeTexto starts from an empty list instead of
  // adding to it.
  EXPECT_TRUE(Lista.Vazia());
  Lista.LeTexto("5903São");  // lengths count characters
  EXPECT_EQ(Lista.PegaValor(59), "São");
  EXPECT_EQ(Lista.MontaTexto(), "5903São");
}
