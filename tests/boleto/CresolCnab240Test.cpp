// Cresol's CNAB 240: headers, segments P, Q and R with their numbering, the
// return reader, and a remittance written to disk with its return read back.
#include <gtest/gtest.h>

#include <functional>

#include "boleto/ArquivoCnab.h"
#include "boleto/Boleto.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// Boleto.Banco and the Cedente must be set before a test calls BancoClass(), so this runs first on
// every new Boleto, including the second one that reads a return. PreparaCedente supplies the rest
// of the Cedente; the Convenio set here is the one CabecalhoRetorno240 carries at position 33.
void PreparaCresolCnab240(TVEZuBoleto& Boleto) {
  PreparaCedente(Boleto, cobBancoCresol, c240);
  Boleto.Cedente.Convenio = "123456";
  // The trailing blank is deliberate input: the "outro banco" case expects the error message to
  // show the name without it.
  Boleto.NomeArqRetorno = "retorno.ret ";
}

// The title is created inside the Boleto's list and returned by reference, so changes made by a
// test reach the remittance. SeuNumero and NumeroDocumento take what follows the first eight
// digits: "00000000123" gives "S123" and "NF123". A NossoNumero shorter than eight characters
// would make substr throw. Sacado.Pessoa is left alone, so the payer kind in segment Q has to
// follow from the document number.
TVEZuTitulo& NovoTituloCresolCnab240(TVEZuBoleto& Boleto,
                                     const std::string& NossoNumero = "00000000123") {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("09");
  T.AtribuiNossoNumero(NossoNumero);
  T.SeuNumero = "S" + NossoNumero.substr(8);
  T.NumeroDocumento = "NF" + NossoNumero.substr(8);
  T.EspecieDoc = "DM";
  T.DataDocumento = EncodeDate(2025, 3, 1);
  T.AtribuiVencimento(EncodeDate(2025, 3, 20));
  T.AtribuiValorDocumento(Currency::DeTexto("150"));
  T.Sacado.NomeSacado = "Pagadora Ltda";
  T.Sacado.CNPJCPF = "11.222.333/0001-81";
  T.Sacado.Logradouro = "Rua X";
  T.Sacado.Numero = "12";
  T.Sacado.Bairro = "Centro";
  T.Sacado.Cidade = "Curitiba";
  T.Sacado.UF = "PR";
  T.Sacado.CEP = "01310-100";
  return T;
}

// The file: headers, the titles' segments and trailers, as lines.
std::vector<std::string> RemessaDeCresolCnab240(TVEZuBoleto& Boleto) {
  // The order matters: header, one entry per title, then the trailer, which is built from the
  // entries gathered so far and appended afterwards. An entry may hold several lines (the header
  // holds two, a title two or three), so LinhasDaRemessa splits them before tests index by line.
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa{Banco.MontaCabecalhoRemessa240(7)};
  for (size_t I = 0; I < Boleto.ListadeBoletos.Quantidade(); ++I)
    Remessa.push_back(Banco.MontaDetalheRemessa240(Boleto.ListadeBoletos.PegaTitulo(I)));
  Remessa.push_back(Banco.MontaRodapeRemessa240(Remessa));
  return LinhasDaRemessa(Remessa);
}

// Positions count from 1, as in the bank's layout. The defaults are what the "cedente do arquivo"
// case reads back: document at 19, Convenio at 33, agency 00278 with digit 5, account ending in
// 39232 with digit 7, the file date 3 March 2025 at 144 and file number 9 at 158. Passing another
// Documento produces a file that belongs to someone else.
std::string CabecalhoRetorno240(const std::string& Documento = "11222333000181") {
  return MontaLinha(240, {{1, "13300000"},
                          {18, "2"},
                          {19, Documento},
                          {33, "123456"},
                          {53, "00278"},
                          {58, "5"},
                          {59, "000000039232"},
                          {71, "7"},
                          {73, "EMPRESA ACAO LTDA"},
                          {144, "03032025"},
                          {158, "000009"}});
}

// Builds a valid segment T first and then lays Campos over it, so a case names just the positions
// it changes. The 11 digits of NossoNumero fill 46-56, and the amount at 82 is in cents:
// 000000000015000 is 150.00.
std::string SegmentoTCresolCnab240(const std::string& Codigo, const std::string& NossoNumero,
                                   std::initializer_list<TCampoLinha> Campos = {}) {
  std::string Linha = MontaLinha(240, {{1, "13300013"},
                                       {14, "T"},
                                       {16, Codigo},
                                       {38, "00000000"},
                                       {46, NossoNumero},
                                       {58, "1"},
                                       {59, "NF1"},
                                       {74, "20032025"},
                                       {82, "000000000015000"},
                                       {106, "S1"}});
  // Each field replaces as many characters as its text has, which keeps the line at 240: {58, "3"}
  // keeps 1-57, writes 3 and resumes at 59. The width is counted in characters, not bytes, so
  // accented text does not shift what follows. An empty text changes nothing, and later fields win
  // where two overlap.
  for (const TCampoLinha& C : Campos)
    Linha = Posicoes(Linha, 1, C.Posicao - 1) + C.Texto +
            Posicoes(Linha, C.Posicao + Utf8::Tamanho(C.Texto), 240);
  return Linha;
}

// Recebido is in cents without separators, so "15000" stands for 150.00 and is padded to the 15
// positions 78-92. Position 138 has a fixed occurrence date, 5 March 2025; a Credito of eight
// zeros means no credit date and is read as 0.
std::string SegmentoUCresolCnab240(const std::string& Recebido,
                                   const std::string& Credito = "00000000") {
  return MontaLinha(240, {{1, "13300013"},
                          {14, "U"},
                          {78, PreencheEsquerda(Recebido, 15)},
                          {138, "05032025"},
                          {146, Credito}});
}

std::vector<std::string> Retorno(std::initializer_list<std::string> Detalhes,
                                 const std::string& Cabecalho = CabecalhoRetorno240()) {
  std::vector<std::string> Linhas{Cabecalho, MontaLinha(240, {{1, "13300011"}})};
  Linhas.insert(Linhas.end(), Detalhes);
  Linhas.push_back(MontaLinha(240, {{1, "13300015"}}));
  Linhas.push_back(MontaLinha(240, {{1, "13399999"}}));
  return Linhas;
}

}  // namespace

TEST(CresolCnab240, CabecalhoComONomeDaCooperativa) {
  TVEZuBoleto Boleto;
  PreparaCresolCnab240(Boleto);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  const std::vector<std::string> Linhas = LinhasDaRemessa({Banco.MontaCabecalhoRemessa240(7)});
  ASSERT_EQ(Linhas.size(), 2u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 240));
  // The header carries the cooperative's long name, padded to 30 characters, while Banco.Nome must
  // still read "Cresol" once the header is built.
  ConfereTrechos(
      Linhas[0],
      {{1, 3, "133"}, {103, 132, PreencheDireita("CRESOL CONFEDERAÇÃO", 30)}, {164, 166, "084"}});
  ConfereTrechos(Linhas[1], {{14, 16, "042"}});
  EXPECT_EQ(Banco.Nome, "Cresol");

  // A clock that throws interrupts the header while it is being built. The bank object is used
  // again after such an error, so its name has to be unchanged on this path too.
  Boleto.Relogio = []() -> TDateTime { throw EVEZuException("relógio parado"); };
  EXPECT_EQ(MensagemDe([&] { Banco.MontaCabecalhoRemessa240(7); }), "relógio parado");
  EXPECT_EQ(Banco.Nome, "Cresol");
}

TEST(CresolCnab240, CamposDosSegmentos) {
  // Each case starts from the same default title and changes one thing. In the default, P 38-57 is
  // eight zeros, the 11-digit nosso número and its check digit: 00000000, 00000000123, 9. At
  // 107-118, 02N010320250 is species 02, N, the document date 01032025 and interest code 0. A
  // nosso número made of zeros also gets 0 as its digit.
  const struct {
    const char* Caso;
    // Runs on the title after the defaults are set and before anything is built.
    std::function<void(TVEZuTitulo&)> Ajusta;
    // Slices expected in segment P and in segment Q. An empty list means the case checks nothing
    // there, not that the segment is absent.
    std::vector<TTrecho> P, Q;
  } Casos[] = {
      {"padrão",
       [](TVEZuTitulo&) {},
       {{1, 17, "1330001300001P 01"},
        {18, 37, "0027800000000392327 "},
        {38, 62,
         "00000000000000001239"
         "00022"},
        {63, 77, PreencheDireita("NF123", 15)},
        {78, 100, "20032025000000000015000"},
        {107, 118, "02N010320250"},
        {119, 141, Zeros(23)},
        {221, 240,
         "300"
         "0   09" +
             Zeros(11)}},
       {{18, 33, "2011222333000181"},
        {74, 113, PreencheDireita("Rua X 12 ", 40)},
        {114, 153,
         PreencheDireita("Centro", 15) + "01310100" + PreencheDireita("Curitiba", 15) + "PR"}}},
      {"nosso número só de zeros",
       [](TVEZuTitulo& T) { T.AtribuiNossoNumero("00000000000"); },
       {{46, 57, "000000000000"}},
       {}},
      {"pagador pessoa física",
       [](TVEZuTitulo& T) { T.Sacado.CNPJCPF = "123.456.789-09"; },
       {},
       {{18, 33, "1000012345678909"}}},
      {"juros em taxa mensal sem código",
       [](TVEZuTitulo& T) {
         // Two decimals are implied, so 1.5 becomes 150 in the 15 positions 127-141.
         T.ValorMoraJuros = Currency::DeTexto("1.5");
         // This enum alone must yield the 2 at position 118, as the title's CodigoMora is not set
         // by the case. The next case leaves the enum at its default and expects 1.
         T.CodigoMoraJuros = cjTaxaMensal;
         // Goes to 119-126 as 21032025. The per-day case sets no date and expects eight zeros
         // there.
         T.DataMoraJuros = EncodeDate(2025, 3, 21);
       },
       {{118, 141, "221032025000000000000150"}},
       {}},
      {"juros por dia sem código",
       [](TVEZuTitulo& T) { T.ValorMoraJuros = Currency::DeTexto("0.5"); },
       {{118, 126, "100000000"}},
       {}},
      {"espécie FAT", [](TVEZuTitulo& T) { T.EspecieDoc = "FAT"; }, {{107, 108, "99"}}, {}},
      {"espécie DMI", [](TVEZuTitulo& T) { T.EspecieDoc = "DMI"; }, {{107, 108, "02"}}, {}},
      {"protesto em 5 dias", [](TVEZuTitulo& T) { T.DiasDeProtesto = 5; }, {{221, 223, "105"}}, {}},
      {"baixa",
       [](TVEZuTitulo& T) { T.Ocorrencia.Tipo = toRemessaBaixar; },
       {{16, 17, "02"}},
       {{16, 17, "02"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // A fresh Boleto per case keeps one case's changes, titles and segment numbers out of the
    // next.
    TVEZuBoleto Boleto;
    PreparaCresolCnab240(Boleto);
    TVEZuTitulo& T = NovoTituloCresolCnab240(Boleto);
    C.Ajusta(T);
    // Saved before the remittance is built, because code and payer kind are worked out while
    // writing and must not be stored back into the title.
    const std::string CodigoMora = T.CodigoMora();
    const TVEZuPessoa Pessoa = T.Sacado.Pessoa;
    const std::vector<std::string> Linhas = RemessaDeCresolCnab240(Boleto);
    // Two headers, P, Q and two trailers. Without a fine there is no segment R. The assertion ends
    // the test on a mismatch, which protects the fixed indexes 2 and 3 below.
    ASSERT_EQ(Linhas.size(), 6u);
    EXPECT_TRUE(LargurasCorretas(Linhas, 240));
    for (const TTrecho& Trecho : C.P) {
      SCOPED_TRACE("P " + std::to_string(Trecho.Inicio));
      EXPECT_EQ(Posicoes(Linhas[2], Trecho.Inicio, Trecho.Fim), Trecho.Esperado);
    }
    for (const TTrecho& Trecho : C.Q) {
      SCOPED_TRACE("Q " + std::to_string(Trecho.Inicio));
      EXPECT_EQ(Posicoes(Linhas[3], Trecho.Inicio, Trecho.Fim), Trecho.Esperado);
    }
    EXPECT_EQ(T.CodigoMora(), CodigoMora);  // title and payer keep what was set
    EXPECT_EQ(T.Sacado.Pessoa, Pessoa);
  }
}

TEST(CresolCnab240, NumeracaoDosSegmentos) {
  TVEZuBoleto Boleto;
  PreparaCresolCnab240(Boleto);
  TVEZuTitulo& ComMulta = NovoTituloCresolCnab240(Boleto);
  // The fine is what adds a segment R, so this title takes three lines and the next one two.
  ComMulta.PercentualMulta = Currency(2);
  NovoTituloCresolCnab240(Boleto, "00000000124");
  // The second pass reuses the same Boleto and must give the same numbers: numbering starts over
  // with each new header instead of running on from 00005.
  for (int Vez = 0; Vez < 2; ++Vez) {
    SCOPED_TRACE(Vez);
    const std::vector<std::string> Linhas = RemessaDeCresolCnab240(Boleto);
    ASSERT_EQ(Linhas.size(), 9u);
    EXPECT_TRUE(LargurasCorretas(Linhas, 240));
    // Positions 9-13 are the number within the batch and 14 is the segment letter. The count runs
    // on across titles, so the second title's P is 4, not 1.
    const char* Esperados[] = {"00001P", "00002Q", "00003R", "00004P", "00005Q"};
    for (size_t I = 0; I < 5; ++I) EXPECT_EQ(Posicoes(Linhas[2 + I], 9, 14), Esperados[I]);
    // The fine is percentual code 2, dated 21 March, the day after the due date since the test
    // sets no date for it, and 2% written with two implied decimals as 200. The two 24-position
    // groups before it stay zero.
    ConfereTrechos(Linhas[4], {{66, 89,
                                "2"
                                "21032025"
                                "000000000000200"},
                               {18, 65, "0" + Zeros(23) + "0" + Zeros(23)}});
    // The batch trailer counts five segments plus the batch header and the trailer itself, 7 in
    // all. The file trailer below counts all 9 lines.
    ConfereTrechos(Linhas[7], {{18, 41, "000007000000" + Zeros(12)}});
    ConfereTrechos(Linhas[8], {{24, 29, "000009"}});
  }
}

TEST(CresolCnab240, JurosSemCodigoAceito) {
  TVEZuBoleto Boleto;
  PreparaCresolCnab240(Boleto);
  TVEZuTitulo& T = NovoTituloCresolCnab240(Boleto);
  T.ValorMoraJuros = Currency::DeTexto("1");
  // An interest amount together with cjIsento is contradictory, so the detail must be refused.
  T.CodigoMoraJuros = cjIsento;
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  EXPECT_EQ(MensagemDe([&] { Banco.MontaDetalheRemessa240(T); }),
            "Informar CodigoMoraJuros (cjValordia/cjTaxaMensal) !");
  // The refusal has to come before the segment counter moves. The same title, once its interest is
  // cleared, then gets 00001 and the batch has no gap.
  EXPECT_EQ(Banco.QtdRegistrosLote, 0);
  T.ValorMoraJuros = Currency();
  EXPECT_EQ(Posicoes(Banco.MontaDetalheRemessa240(T), 9, 14), "00001P");
}

TEST(CresolCnab240, Retorno) {
  {
    SCOPED_TRACE("U antes de T, motivos e característica");
    TVEZuBoleto Boleto;
    PreparaCresolCnab240(Boleto);
    // The first U has no T before it, so its 9999 must not reach a title; the U after the T gives
    // the zero amount. The reasons at 214 are read in pairs, A1, blank, 00 and 08, of which blank
    // and 00 are skipped.
    Boleto.Banco.BancoClass().LeRetorno240(
        Retorno({SegmentoUCresolCnab240("000000000009999"),
                 SegmentoTCresolCnab240("03", "00000000123", {{58, "3"}, {214, "A1  0008"}}),
                 SegmentoUCresolCnab240("000000000000000")}));
    ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);
    const TVEZuTitulo& T = Boleto.ListadeBoletos.PegaTitulo(0);
    EXPECT_EQ(T.NossoNumero(), "00000000123");
    // The reader gives "00" here, not the "09" used when a title is sent.
    EXPECT_EQ(T.Carteira(), "00");
    EXPECT_EQ(T.CaracTitulo, tcCaucionada);
    EXPECT_EQ(T.Ocorrencia.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(T.ValorRecebido, Currency());
    EXPECT_EQ(T.MotivoRejeicaoComando, (std::vector<std::string>{"A1", "08"}));
    EXPECT_EQ(
        T.DescricaoMotivoRejeicaoComando,
        (std::vector<std::string>{"A1-Rejeição da alteração do número controle do participante",
                                  "08-Nosso Número Inválido"}));
    EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2025, 3, 3));
    EXPECT_EQ(Boleto.NumeroArquivo, 9);
  }
  {
    SCOPED_TRACE("posição 58 que não é número");
    TVEZuBoleto Boleto;
    PreparaCresolCnab240(Boleto);
    // Only EConvertError is caught, so an error of another type escapes and fails the test.
    try {
      Boleto.Banco.BancoClass().LeRetorno240(
          Retorno({SegmentoTCresolCnab240("02", "00000000123"),
                   SegmentoTCresolCnab240("02", "00000000124", {{58, "X"}})}));
      ADD_FAILURE() << "no error";
    } catch (const EConvertError& E) {
      EXPECT_NE(std::string(E.what()).find("Linha 4"), std::string::npos) << E.what();
    }
    // The title read before the error stays in the list, and the failing one is not left behind
    // half filled.
    EXPECT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);
  }
  {
    SCOPED_TRACE("outro documento");
    TVEZuBoleto Boleto;
    PreparaCresolCnab240(Boleto);
    // A title already in the list shows that a file refused for its document leaves the list as it
    // was.
    Boleto.CriaTituloNaLista();
    EXPECT_EQ(MensagemDe([&] {
                Boleto.Banco.BancoClass().LeRetorno240(
                    Retorno({}, CabecalhoRetorno240("11444777000161")));
              }),
              "CNPJ\\CPF: 11444777000161 do arquivo não corresponde aos dados do Cedente!");
    EXPECT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);
  }
  {
    SCOPED_TRACE("outro banco");
    TVEZuBoleto Boleto;
    PreparaCresolCnab240(Boleto);
    std::vector<std::string> Linhas = Retorno({});
    // Only the bank code changes; positions 4-240 are kept, so the line is still 240 wide and is
    // refused for its bank rather than its width.
    Linhas[0] = "237" + Posicoes(Linhas[0], 4, 240);
    EXPECT_EQ(MensagemDe([&] { Boleto.Banco.BancoClass().LeRetorno240(Linhas); }),
              "retorno.ret não é um arquivo de retorno do Cresol");
  }
  {
    SCOPED_TRACE("cedente do arquivo");
    TVEZuBoleto Boleto;
    PreparaCresolCnab240(Boleto);
    Boleto.LeCedenteRetorno = true;
    // A CPF that differs from the file's document would be refused in the default mode. With
    // LeCedenteRetorno on, the header replaces it, and it also proves that pJuridica below came
    // from the file.
    Boleto.Cedente.AtribuiCNPJCPF("123.456.789-09");
    Boleto.Banco.BancoClass().LeRetorno240(Retorno({}));
    const TVEZuCedente& C = Boleto.Cedente;
    EXPECT_EQ(C.Nome, "EMPRESA ACAO LTDA");
    EXPECT_EQ(C.CNPJCPF(), "11.222.333/0001-81");
    EXPECT_EQ(C.Convenio, "123456");
    EXPECT_EQ(C.Agencia(), "00278");
    EXPECT_EQ(C.AgenciaDigito, "5");
    // The file has 12 digits, 000000039232, of which the last seven are kept.
    EXPECT_EQ(C.Conta(), "0039232");
    EXPECT_EQ(C.ContaDigito, "7");
    EXPECT_EQ(C.TipoInscricao, pJuridica);
  }
}

TEST(CresolCnab240, IdaEVolta) {
  PastaTemporaria Pasta;
  TVEZuBoleto Boleto;
  PreparaCresolCnab240(Boleto);
  NovoTituloCresolCnab240(Boleto).PercentualMulta = Currency(2);
  NovoTituloCresolCnab240(Boleto, "00000000124");
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  // The entries are kept unsplit here because GravaArquivoRemessa receives them as built; reading
  // the file back is what yields single lines.
  std::vector<std::string> Remessa{Banco.MontaCabecalhoRemessa240(7)};
  for (size_t I = 0; I < 2; ++I)
    Remessa.push_back(Banco.MontaDetalheRemessa240(Boleto.ListadeBoletos.PegaTitulo(I)));
  Remessa.push_back(Banco.MontaRodapeRemessa240(Remessa));
  const std::string ArquivoRemessa = Pasta.Arquivo("remessa.rem");
  GravaArquivoRemessa(ArquivoRemessa, Remessa);
  const std::vector<std::string> Linhas = LeArquivoRetorno(ArquivoRemessa);
  // The first title has a fine, so its P, Q and R are at indexes 2-4 and the second title's P is
  // at 5. The calls to Resposta depend on this.
  ASSERT_EQ(Linhas.size(), 9u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 240));

  // The bank's answer: a T and a U per title, the P's own fields copied back.
  const auto Resposta = [&](size_t P, const char* Codigo, const char* Motivos) {
    const std::string& Linha = Linhas.at(P);
    // Fields move because P and T place them differently: the document goes from 63 to 59, due
    // date and amount together from 78 to 74, and SeuNumero from 196 to 106. The nosso número is
    // at 46 in both.
    return SegmentoTCresolCnab240(Codigo, Posicoes(Linha, 46, 56),
                                  {{59, Posicoes(Linha, 63, 77)},
                                   {74, Posicoes(Linha, 78, 100)},
                                   {106, Posicoes(Linha, 196, 220)},
                                   {214, Motivos}});
  };
  // The first title is answered twice, registered (02) and then paid (06), and each T becomes its
  // own entry, hence three titles. The last T has no U, so its occurrence date stays 0. Its
  // reasons 0910 split into 09 and 10.
  const std::vector<std::string> Arquivo =
      Retorno({Resposta(2, "02", ""), SegmentoUCresolCnab240("0"), Resposta(2, "06", ""),
               SegmentoUCresolCnab240("15000", "21032025"), Resposta(5, "03", "0910")});
  const std::string ArquivoRetorno = Pasta.Arquivo("retorno.ret");
  GravaArquivoRemessa(ArquivoRetorno, Arquivo);

  // A second, empty Boleto ensures that what is compared came from the file.
  TVEZuBoleto Leitura;
  PreparaCresolCnab240(Leitura);
  Leitura.Banco.BancoClass().LeRetorno240(LeArquivoRetorno(ArquivoRetorno));
  ASSERT_EQ(Leitura.ListadeBoletos.Quantidade(), 3u);
  const struct {
    const char *NossoNumero, *SeuNumero, *Documento, *Recebido;
    TDateTime Ocorrencia, Credito;
    TVEZuTipoOcorrencia Tipo;
    std::vector<std::string> Motivos, Textos;
  } Esperados[] = {
      {"00000000123",
       "S123",
       "NF123",
       "0",
       EncodeDate(2025, 3, 5),
       0,
       toRetornoRegistroConfirmado,
       {},
       {}},
      {"00000000123",
       "S123",
       "NF123",
       "150",
       EncodeDate(2025, 3, 5),
       EncodeDate(2025, 3, 21),
       toRetornoLiquidado,
       {},
       {}},
      {"00000000124",
       "S124",
       "NF124",
       "0",
       0,
       0,
       toRetornoRegistroRecusado,
       {"09", "10"},
       {"09-Nosso Número Duplicado", "10-Carteira Inválida"}},
  };
  for (size_t I = 0; I < 3; ++I) {
    SCOPED_TRACE(I);
    const TVEZuTitulo& T = Leitura.ListadeBoletos.PegaTitulo(I);
    EXPECT_EQ(T.NossoNumero(), Esperados[I].NossoNumero);
    EXPECT_EQ(T.Carteira(), "00");
    // Copied from fixed-width fields, so the padding is trimmed before comparing.
    EXPECT_EQ(Utf8::Apara(T.SeuNumero), Esperados[I].SeuNumero);
    EXPECT_EQ(Utf8::Apara(T.NumeroDocumento), Esperados[I].Documento);
    EXPECT_EQ(T.Vencimento(), EncodeDate(2025, 3, 20));
    EXPECT_EQ(T.ValorDocumento(), Currency::DeTexto("150"));
    EXPECT_EQ(T.ValorRecebido, Currency::DeTexto(Esperados[I].Recebido));
    EXPECT_EQ(T.DataOcorrencia, Esperados[I].Ocorrencia);
    EXPECT_EQ(T.DataCredito, Esperados[I].Credito);
    EXPECT_EQ(T.Ocorrencia.Tipo, Esperados[I].Tipo);
    EXPECT_EQ(T.MotivoRejeicaoComando, Esperados[I].Motivos);
    EXPECT_EQ(T.DescricaoMotivoRejeicaoComando, Esperados[I].Textos);
  }
}

// A thousand titles of distinct nosso números: the remittance's segment P
// answered by a segment T that holds its positions 38-57 as they went, read
// back each with its own nosso número.
TEST(CresolCnab240, MilTitulosDeIdaEVolta) {
  TVEZuBoleto Boleto;
  PreparaCresolCnab240(Boleto);
  std::vector<std::string> Numeros;
  for (int I = 0; I < 1000; ++I) {
    // Steps of 99991 spread the digits while keeping the numbers distinct: 00000000001,
    // 00000099992, 00000199983 and so on up to 00099891010.
    Numeros.push_back(PreencheEsquerda(std::to_string(1 + I * 99991LL % 99999999999LL), 11, '0'));
    NovoTituloCresolCnab240(Boleto, Numeros.back());
  }
  const std::vector<std::string> Remessa = RemessaDeCresolCnab240(Boleto);
  std::vector<std::string> Detalhes;
  // The 20 characters laid at 38 cover the empty nosso número and include the check digit at 57,
  // which the reader has to leave out of the 11 digits.
  for (const std::string& Linha : Remessa)
    if (Posicoes(Linha, 14, 14) == "P")
      Detalhes.push_back(SegmentoTCresolCnab240("06", "", {{38, Posicoes(Linha, 38, 57)}}));
  ASSERT_EQ(Detalhes.size(), 1000u);
  std::vector<std::string> Arquivo = Retorno({});
  Arquivo.insert(Arquivo.begin() + 2, Detalhes.begin(), Detalhes.end());

  TVEZuBoleto Leitura;
  PreparaCresolCnab240(Leitura);
  Leitura.Banco.BancoClass().LeRetorno240(Arquivo);
  ASSERT_EQ(Leitura.ListadeBoletos.Quantidade(), 1000u);
  for (size_t I = 0; I < 1000; ++I) {
    SCOPED_TRACE(Numeros[I]);
    EXPECT_EQ(Leitura.ListadeBoletos.PegaTitulo(I).NossoNumero(), Numeros[I]);
  }
}
