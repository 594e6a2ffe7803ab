// The base remittance records of the bank layout (the layout without a bank,
// cobNenhum), the remittance file name and the remittance file on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "boleto/ArquivoCnab.h"
#include "boleto/BancoClass.h"
#include "boleto/Boleto.h"
#include "platform/base/Erros.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// Shared set-up: one slip object with the bankless layout and a beneficiary whose Convenio is
// 98765. The tests change Boleto, Cedente and Banco directly, and GoogleTest builds a new fixture
// for each test, so those changes do not carry over to the next one.
class RemessaBase : public ::testing::Test {
protected:
  RemessaBase() {
    PreparaCedente(Boleto, cobNenhum);
    Cedente.Convenio = "98765";
  }

  // Has to stay ahead of the two references below. Members are initialised in declaration order,
  // and both references are taken from this object before the constructor body runs.
  TVEZuBoleto Boleto;
  TVEZuCedente& Cedente = Boleto.Cedente;
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
};

// A layout that puts a beneficiary code in the CNAB 240 headers.
class TLayoutComCodigoCedente : public TVEZuBancoClass {
public:
  using TVEZuBancoClass::TVEZuBancoClass;
  // The blanks around the code are deliberate: the header has to drop them and pad the seven
  // digits with zeros to the 14 positions of the account block, giving 00000004455667.
  std::string PegaCodigoCedenteCabecalho240() override { return " 4455667 "; }
};

}  // namespace

TEST_F(RemessaBase, CabecalhoCnab400) {
  Banco.IdentificacaoSistema = "X1";
  std::vector<std::string> Remessa;
  // Appends the header to the vector. The 42 is the remittance number and lands in positions 111
  // to 117, while 395 to 400 hold the record's own sequence number, which is 1 for a header.
  Banco.MontaCabecalhoRemessa400(42, Remessa);
  ASSERT_EQ(Remessa.size(), 1u);
  EXPECT_TRUE(LargurasCorretas(Remessa, 400));
  // Positions are 1-based, inclusive and counted in characters, not bytes: the 17 characters of
  // the company name plus 13 blanks fill the 30 positions 47 to 76, although Ç and Ã take two
  // bytes each in UTF-8. "X1" is aligned right in its three positions.
  ConfereTrechos(Remessa[0], {
                                 {1, 11, "01REMESSA01"},
                                 {12, 26, "COBRANCA       "},
                                 {27, 46, "00000000000004567890"},
                                 {47, 76, "EMPRESA AÇÃO LTDA" + Brancos(13)},
                                 {77, 79, "000"},
                                 {80, 94, "NÃO DEFINIDO   "},
                                 {95, 100, "030325"},  // no DataArquivo: today
                                 {101, 107, "       "},
                                 {108, 110, " X1"},
                                 {111, 117, "0000042"},
                                 {395, 400, "000001"},
                             });
  EXPECT_EQ(Posicoes(Remessa[0], 118, 394), Brancos(277));

  // A date set on the slip takes the place of today's. The second call adds another header and
  // leaves the first alone, so the new date is looked for in Remessa[1].
  Boleto.DataArquivo = EncodeDate(2025, 1, 15);
  Banco.MontaCabecalhoRemessa400(42, Remessa);
  EXPECT_EQ(Posicoes(Remessa[1], 95, 100), "150125");
}

TEST_F(RemessaBase, RodapeCnab400ContaAsLinhasJaEscritas) {
  // Five entries already in the vector make the footer record number 6. Its width adds up as 1 for
  // the type, 393 blanks and 6 digits, 400 in all.
  std::vector<std::string> Remessa(5, std::string(400, ' '));
  Banco.MontaRodapeRemessa400(Remessa);
  ASSERT_EQ(Remessa.size(), 6u);
  EXPECT_EQ(Remessa[5], "9" + Brancos(393) + "000006");
}

TEST_F(RemessaBase, RegistroDeMensagemTemSempre400Caracteres) {
  TVEZuTitulo& Titulo = Boleto.CriaTituloNaLista();
  Titulo.Mensagem = {"Primeira linha", "Atenção: não receber após o vencimento"};
  // Each case changes the width of the bank number, because positions 383 to 394 must stay 12 wide
  // whatever the bank uses: a shorter block gets zeros on the left, a longer one loses its tail.
  const struct {
    int TamanhoNossoNumero;
    const char* NossoNumero;
  } Casos[] = {
      {10, "123"},  // 10 digits and the check digit: 11
      {11, "123"},  // 12, as the block is wide
      {15, "123"},  // 16, cut to 12
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.TamanhoNossoNumero);
    Boleto.Banco.AtribuiTamanhoMaximoNossoNum(C.TamanhoNossoNumero);
    Titulo.AtribuiNossoNumero(C.NossoNumero);
    const std::string Registro = Banco.MontaRegistroMensagem400(Titulo, 7);
    EXPECT_TRUE(LargurasCorretas({Registro}, 400));
    // The expected block is built from the title's own number and check digit, so this test covers
    // padding and cutting and does not depend on how the digit is calculated. With width 10 the 11
    // characters get one leading zero; with width 15 the first 12 of 16 remain.
    const std::string Bloco = Titulo.NossoNumero() + Banco.CalculaDigitoNossoNumero(Titulo);
    EXPECT_EQ(Posicoes(Registro, 383, 394), Bloco.size() >= 12
                                                ? Bloco.substr(0, 12)
                                                : std::string(12 - Bloco.size(), '0') + Bloco);
    // The argument 7 is the number of the last record before this one, so the record carries 8.
    EXPECT_EQ(Posicoes(Registro, 395, 400), "000008");
  }
  const std::string Registro = Banco.MontaRegistroMensagem400(Titulo, 7);
  ConfereTrechos(Registro, {
                               {1, 1, "2"},
                               {322, 359, "00000000000000000000000000000000000000"},
                               {360, 366, "       "},
                               {367, 369, "000"},
                               {370, 374, "00278"},
                               {375, 381, "0039232"},
                               {382, 382, "7"},
                           });
  // The record starts from the second message line; "Primeira linha" appears nowhere in it. The 38
  // characters of the text plus 42 blanks fill one 80-character field.
  EXPECT_EQ(Posicoes(Registro, 2, 81),
            "Atencao: nao receber apos o vencimento" + Brancos(42));  // no accents
  // These 240 positions are room for three more fields of 80, blank here because the title has no
  // third line.
  EXPECT_EQ(Posicoes(Registro, 82, 321), Brancos(240));

  // With a single message line nothing is left for this record, and the result is an empty string,
  // not a blank record. A caller has to leave it out, since an empty line makes the file writer
  // refuse the remittance.
  Titulo.Mensagem = {"Uma linha só"};
  EXPECT_EQ(Banco.MontaRegistroMensagem400(Titulo, 7), "");
}

TEST_F(RemessaBase, CabecalhosCnab240) {
  Boleto.Banco.AtribuiLayoutVersaoArquivo(84);
  Boleto.Banco.AtribuiLayoutVersaoLote(42);
  Boleto.Banco.AtribuiDensidadeGravacao("6250");
  // The header comes back as one string holding two lines, the file header and the batch header,
  // so it must be split before widths and positions can be checked.
  const std::vector<std::string> Linhas = LinhasDaRemessa({Banco.MontaCabecalhoRemessa240(42)});
  ASSERT_EQ(Linhas.size(), 2u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 240));
  // The date and time expect a current time of 3 March 2025, 14:05:09. Short values are padded
  // with zeros to their field: version 84 becomes 084 and density 6250 becomes 06250. The account
  // block is 12 digits of account, the digit 7 and a blank for the missing agency-account digit.
  ConfereTrechos(Linhas[0], {
                                {1, 8, "00000000"},
                                {9, 17, "         "},
                                {18, 18, "2"},
                                {19, 32, "11222333000181"},
                                {33, 52, "00000000000000098765"},
                                {53, 58, "002785"},
                                {59, 72, "0000000392327 "},
                                {73, 102, "Empresa Ação Ltda" + Brancos(13)},
                                {103, 132, "Não definido" + Brancos(18)},
                                {143, 143, "1"},
                                {144, 157, "03032025140509"},
                                {158, 163, "000042"},
                                {164, 166, "084"},
                                {167, 171, "06250"},
                                {192, 211, "REMESSA-PRODUCAO    "},
                            });
  // The batch header repeats the beneficiary data one position further on, because the 14-digit
  // registration number takes 15 positions here. The remittance number also widens, from six
  // digits to eight.
  ConfereTrechos(Linhas[1], {
                                {1, 18, "00000011R01  042 2"},
                                {19, 33, "011222333000181"},
                                {34, 53, "00000000000000098765"},
                                {54, 59, "002785"},
                                {60, 73, "0000000392327 "},
                                {74, 103, "Empresa Ação Ltda" + Brancos(13)},
                                {184, 191, "00000042"},
                                {192, 199, "03032025"},
                                {200, 207, "00000000"},
                            });
  EXPECT_EQ(Posicoes(Linhas[1], 104, 183), Brancos(80));
}

TEST_F(RemessaBase, BlocoDaContaNosCabecalhosCnab240) {
  // Two account digits and no agency-account digit: the second becomes it.
  Cedente.ContaDigito = "12";
  std::vector<std::string> Linhas = LinhasDaRemessa({Banco.MontaCabecalhoRemessa240(1)});
  EXPECT_EQ(Posicoes(Linhas[0], 59, 72), "00000003923212");
  // Building the header changes the beneficiary: the second character of ContaDigito is stored as
  // the agency-account digit and stays there after the call.
  EXPECT_EQ(Cedente.DigitoVerificadorAgenciaConta, "2");

  // This layout works on the same slip, so the account with digits 1 and 2 is still set. The
  // beneficiary code replaces the whole account block in both headers.
  TLayoutComCodigoCedente ComCodigo(Boleto.Banco, LayoutBanco{});
  Linhas = LinhasDaRemessa({ComCodigo.MontaCabecalhoRemessa240(1)});
  EXPECT_TRUE(LargurasCorretas(Linhas, 240));
  EXPECT_EQ(Posicoes(Linhas[0], 59, 72), "00000004455667");
  EXPECT_EQ(Posicoes(Linhas[1], 60, 73), "00000004455667");
}

TEST_F(RemessaBase, RodapesCnab240ContamOsRegistrosEZeramOsContadores) {
  const struct {
    const char* Caso;
    int Registros, Titulos;
    const char* Valor;
    const char* RegistrosLote;
    const char* TitulosLote;
    const char* ValorLote;
    const char* RegistrosArquivo;
  } Casos[] = {
      // Untouched counters: three segments for each of the 3 titles.
      {"contadores intactos", 0, 0, "0", "000011", "000000", "00000000000000000", "000013"},
      {"contadores da remessa", 5, 2, "123.45", "000007", "000002", "00000000000012345", "000009"},
  };
  const std::vector<std::string> Remessa(4, "entrada");
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Banco.QtdRegistrosLote = C.Registros;
    Banco.QtdTitulosLote = C.Titulos;
    Banco.ValorTotalTitulos = Currency::DeTexto(C.Valor);
    // Unlike the CNAB 400 footer, this one is returned and not appended. The string holds the
    // batch trailer and the file trailer, with CR LF after the first 240 characters.
    const std::string Rodape = Banco.MontaRodapeRemessa240(Remessa);
    EXPECT_EQ(Rodape.find("\r\n"), 240u);
    const std::vector<std::string> Linhas = LinhasDaRemessa({Rodape});
    ASSERT_EQ(Linhas.size(), 2u);
    EXPECT_TRUE(LargurasCorretas(Linhas, 240));
    ConfereTrechos(Linhas[0], {
                                  {1, 17, "00000015         "},
                                  {18, 23, C.RegistrosLote},
                                  {24, 29, C.TitulosLote},
                                  {30, 46, C.ValorLote},
                                  {47, 115, std::string(69, '0')},
                              });
    ConfereTrechos(Linhas[1], {
                                  {1, 17, "00099999         "},
                                  {18, 23, "000001"},
                                  {24, 29, C.RegistrosArquivo},
                                  {30, 35, "000000"},
                              });
    // Producing the footer also clears the counters, so the next remittance built with the same
    // layout object does not add to these totals. Anything that needs the totals has to read them
    // before this call.
    EXPECT_EQ(Banco.QtdRegistrosLote, 0);
    EXPECT_EQ(Banco.QtdTitulosLote, 0);
    EXPECT_EQ(Banco.ValorTotalTitulos, Currency(0));
  }
}

TEST_F(RemessaBase, NomeDoArquivoDeRemessaNuncaEDeUmArquivoQueExiste) {
  const PastaTemporaria Pasta;
  Boleto.DirArqRemessa = Pasta.Caminho().string();
  // The name is "cb", day and month, and a two-digit number, the first one free in the folder.
  EXPECT_EQ(Banco.MontaNomeArquivoRemessa(), (Pasta.Caminho() / "cb030301.rem").string());
  Pasta.Cria("cb030301.rem");
  EXPECT_EQ(Banco.MontaNomeArquivoRemessa(), (Pasta.Caminho() / "cb030302.rem").string());

  // Number 01 is already on disk, so the loop fills 02 to 99. With no two-digit number left, the
  // call has to fail instead of reusing a name.
  for (int N = 2; N <= 99; ++N)
    Pasta.Cria("cb0303" + std::string(N < 10 ? "0" : "") + std::to_string(N) + ".rem");
  EXPECT_EQ(MensagemDe([&] { Banco.MontaNomeArquivoRemessa(); }),
            "Os 99 arquivos de remessa do dia (cb030301.rem a cb030399.rem) já existem na pasta " +
                Boleto.DirArqRemessa + ".");

  // A name chosen by the user bypasses the numbering, so it works even with all 99 numbers taken.
  // If that file exists the call fails too; it does not look for another name.
  Boleto.NomeArqRemessa = "remessa.txt";
  EXPECT_EQ(Banco.MontaNomeArquivoRemessa(), (Pasta.Caminho() / "remessa.txt").string());
  Pasta.Cria("remessa.txt");
  EXPECT_EQ(MensagemDe([&] { Banco.MontaNomeArquivoRemessa(); }),
            "O arquivo de remessa já existe: " + (Pasta.Caminho() / "remessa.txt").string());
}

TEST_F(RemessaBase, ArquivoDeRemessaEmWindows1252SemSobrescrever) {
  const PastaTemporaria Pasta;
  Boleto.DirArqRemessa = Pasta.Caminho().string();
  std::vector<std::string> Remessa;
  Banco.MontaCabecalhoRemessa400(1, Remessa);
  Remessa.push_back(Banco.MontaCabecalhoRemessa240(1));  // an entry of two lines
  Banco.MontaRodapeRemessa400(Remessa);
  // The call picks a free path but does not create the file. The writer depends on that, as it
  // refuses a path that already exists.
  const std::string Caminho = Banco.MontaNomeArquivoRemessa();
  GravaArquivoRemessa(Caminho, Remessa);

  // Binary mode keeps the CR LF pairs as they are on disk; text mode on Windows would turn them
  // into a single character and spoil the size and offset checks.
  std::ifstream Arquivo(Caminho, std::ios::binary);
  const std::string Bytes{std::istreambuf_iterator<char>(Arquivo),
                          std::istreambuf_iterator<char>()};
  // One byte per character, CR LF after every line.
  EXPECT_EQ(Bytes.size(), 402u + 242u + 242u + 402u);
  // Offset 46 is position 47 of the header, the start of the company name. Ç and Ã are the single
  // bytes C7 and C3 in Windows-1252, so the 17 characters take 17 bytes.
  EXPECT_EQ(Bytes.substr(46, 17), "EMPRESA A\xC7\xC3O LTDA");
  EXPECT_EQ(Bytes.substr(400, 2), "\r\n");
  EXPECT_EQ(Bytes.substr(Bytes.size() - 2), "\r\n");
  EXPECT_EQ(LeArquivoRetorno(Caminho), LinhasDaRemessa(Remessa));

  // The second write must fail and leave the first file's content as it was, which the read after
  // it confirms.
  EXPECT_THROW(GravaArquivoRemessa(Caminho, Remessa), EInOutError);
  EXPECT_EQ(LeArquivoRetorno(Caminho), LinhasDaRemessa(Remessa));
}

// Banks without CNAB 240 records refuse the remittance at its header, the
// base layout at each detail, and an empty record never reaches the file.
TEST(RemessaCnab240, SemDetalheNaoHaArquivo) {
  for (const TVEZuTipoCobranca Tipo : {cobBancoIndustrialBrasil, cobBancoOriginal, cobBancoFibra}) {
    // A new slip for each bank, so no set-up from the previous one remains.
    TVEZuBoleto Boleto;
    PreparaCedente(Boleto, Tipo);
    SCOPED_TRACE(Boleto.Banco.BancoClass().Nome);
    EXPECT_EQ(MensagemDe([&] { Boleto.Banco.BancoClass().MontaCabecalhoRemessa240(1); }),
              "Não implementado CNAB240");
  }

  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobNenhum);
  // Taken after PreparaCedente, so that it refers to the layout selected there.
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  const TVEZuTitulo& Titulo = Boleto.CriaTituloNaLista();
  EXPECT_EQ(MensagemDe([&] { Banco.MontaDetalheRemessa240(Titulo); }), "Não implementado CNAB240");
  std::vector<std::string> Remessa;
  EXPECT_EQ(MensagemDe([&] { Banco.MontaDetalheRemessa400(Titulo, Remessa); }),
            "Não implementado CNAB400");
  // The failed call must not leave a partial record in the vector.
  EXPECT_TRUE(Remessa.empty());

  const PastaTemporaria Pasta;
  const std::string Caminho = Pasta.Arquivo("r.rem");
  EXPECT_EQ(MensagemDe([&] { GravaArquivoRemessa(Caminho, {"0", "1\r\n\r\n3"}); }),
            "A linha 3 da remessa está vazia: o leiaute do banco não montou o registro.");
  EXPECT_FALSE(std::filesystem::exists(Caminho));
}

// RemoveAcentosArqRemessa: the same file, byte for byte, but each accented
// letter plain, "º" an "o", a dash a hyphen and every other character beyond
// ASCII a blank.
TEST_F(RemessaBase, RemoveAcentosDaRemessa) {
  std::vector<std::string> Remessa;
  Banco.MontaCabecalhoRemessa400(1, Remessa);
  Remessa.push_back(Banco.MontaCabecalhoRemessa240(1));
  Remessa.push_back("1Praça São João, nº 5 – sé, Ñandú");
  const PastaTemporaria Pasta;
  // Writes the same records with the option on or off and returns the raw bytes. Each call needs
  // its own file name, because an existing file is not overwritten.
  const auto Grava = [&](bool RemoveAcentos, const std::string& Nome) {
    Boleto.RemoveAcentosArqRemessa = RemoveAcentos;
    GravaArquivoRemessa(Boleto, Pasta.Arquivo(Nome), Remessa);
    std::ifstream Arquivo(Pasta.Arquivo(Nome), std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(Arquivo), std::istreambuf_iterator<char>()};
  };
  const std::string Com = Grava(false, "com.rem");
  const std::string Sem = Grava(true, "sem.rem");

  EXPECT_EQ(Com.substr(46, 17), "EMPRESA A\xC7\xC3O LTDA");
  EXPECT_EQ(Sem.substr(46, 17), "EMPRESA ACAO LTDA");
  // The last record is 33 characters plus CR LF, so it starts 35 bytes before the end. The offset
  // also fits the accented file, where each character is one byte as well.
  const size_t Detalhe = Sem.size() - 35;
  EXPECT_EQ(Sem.substr(Detalhe), "1Praca Sao Joao, no 5 - se, Nandu\r\n");
  // The literal is split after E7 and D1 because a hexadecimal escape takes in every hexadecimal
  // digit that follows; without the break, the letter "a" would become part of the escape.
  EXPECT_EQ(Com.substr(Detalhe), "1Pra\xE7" "a S\xE3o Jo\xE3o, n\xBA 5 \x96 s\xE9, \xD1" "and\xFA\r\n");
  // Stops the test on a difference in size, since the loop uses one index for both strings.
  ASSERT_EQ(Sem.size(), Com.size());
  for (size_t I = 0; I < Sem.size(); ++I) {
    SCOPED_TRACE(I);
    // The cast matters where char is signed: a byte such as C7 would be negative there and pass as
    // less than 0x80.
    EXPECT_LT(static_cast<unsigned char>(Sem[I]), 0x80);
    if (Sem[I] != Com[I]) {
      // A byte may differ only where the accented file has one beyond ASCII, so plain text, digits
      // and line ends must come through unchanged.
      EXPECT_GE(static_cast<unsigned char>(Com[I]), 0x80);
    }
  }
}
