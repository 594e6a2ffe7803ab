// Citibank: the nosso número digit, free field and barcode of the bank's
// published slips, the printed fields and the CNAB 240 remittance.
#include <gtest/gtest.h>

#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "boleto/banks/CitiBank.h"
#include "platform/base/Erros.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// Checks the slip numbers and the CNAB 240 text that the Citibank class builds, driving it through
// the boleto component. Tests prepare the beneficiary first, then add titles with
// NovoTituloCitiBank, which returns a reference to the title inside the list, so a later change to
// it reaches the next remittance. Remessa240CitiBank builds header, details and trailer in that
// order and cuts them into lines, from which SegmentoP and SegmentoQ pick one. The bank object
// holds a running total between those calls, so two tests also check that it is zero afterwards.
TVEZuTitulo& NovoTituloCitiBank(TVEZuBoleto& Boleto, const std::string& NossoNumero,
                                const char* Valor = "150") {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("100");
  T.AtribuiNossoNumero(NossoNumero);
  T.NumeroDocumento = "NF123";
  T.DataDocumento = EncodeDate(2025, 3, 1);
  T.AtribuiVencimento(EncodeDate(2025, 3, 20));
  T.AtribuiValorDocumento(Currency::DeTexto(Valor));
  T.EspecieDoc = "DM";
  T.Sacado.NomeSacado = "Pagadora Ltda";
  T.Sacado.Pessoa = pJuridica;
  T.Sacado.CNPJCPF = "11.222.333/0001-81";
  T.Sacado.Logradouro = "Rua X";
  T.Sacado.Bairro = "Centro";
  T.Sacado.Cidade = "Sao Paulo";
  T.Sacado.UF = "SP";
  T.Sacado.CEP = "12345-678";
  return T;
}

// Header and trailer each give two lines and a title gives two more, so three titles make 2 + 6 +
// 2 = 10 lines. The trailer must come last because it is built from the pieces collected before
// it.
std::vector<std::string> Remessa240CitiBank(TVEZuBoleto& Boleto, int Numero = 7) {
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa{Banco.MontaCabecalhoRemessa240(Numero)};
  for (size_t I = 0; I < Boleto.ListadeBoletos.Quantidade(); ++I)
    Remessa.push_back(Banco.MontaDetalheRemessa240(Boleto.ListadeBoletos.PegaTitulo(I)));
  Remessa.push_back(Banco.MontaRodapeRemessa240(Remessa));
  return LinhasDaRemessa(Remessa);
}

// Segment P of the title alone in the list.
std::string SegmentoP(TVEZuBoleto& Boleto) { return Remessa240CitiBank(Boleto).at(2); }
// With one title, the headers take indexes 0 and 1, segment P index 2 and segment Q index 3. A
// shorter remittance makes at() throw instead of reading past the end.
std::string SegmentoQ(TVEZuBoleto& Boleto) { return Remessa240CitiBank(Boleto).at(3); }

}  // namespace

// The expected digits follow modulo 11 with weights 2 to 9 from the right, starting again after 9.
// For 66660000003 the sum is 3*2 + 6*(9+2+3+4) = 114, the remainder is 4 and the digit 11 - 4 = 7.
// Remainders 0 and 1 would give 11 and 10, which are not single digits, so both print 0.
TEST(CitiBank, DigitoENossoNumeroImpresso) {
  const struct {
    const char *NossoNumero, *Digito, *Impresso;
  } Casos[] = {
      {"00000000001", "9", "00000000001-9"},
      {"66660000003", "7", "66660000003-7"},
      {"00000000006", "0", "00000000006-0"},  // remainder 1
      {"00000000000", "0", "00000000000-0"},  // remainder 0
      {"00000000002", "7", "00000000002-7"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.NossoNumero);
    TVEZuBoleto Boleto;
    PreparaCedente(Boleto, cobCitiBank);
    TVEZuTitulo& T = NovoTituloCitiBank(Boleto, C.NossoNumero);
    EXPECT_EQ(Boleto.Banco.BancoClass().CalculaDigitoNossoNumero(T), C.Digito);
    EXPECT_EQ(Boleto.Banco.BancoClass().PegaNossoNumeroImpresso(T), C.Impresso);
  }
}

// The 25 digits of the free field are a fixed 3, the wallet, nine digits of the account, the nosso
// número padded to 11 and its check digit: 3 621 305080446 00000000002 7.
TEST(CitiBank, CampoLivreCodigoDeBarrasELinha) {
  const struct {
    const char *Carteira, *Conta, *NossoNumero;
    TDateTime Vencimento;
    const char *Valor, *CampoLivre, *CodigoBarras, *Linha;
  } Casos[] = {
      {"621", "030508044600", "2", EncodeDate(2012, 9, 10), "9.99",
       "3621305080446000000000027", "74595545200000009993621305080446000000000027",
       "74593.62138 05080.446007 00000.000273 5 54520000000999"},
      {"611", "026442402000", "159", EncodeDate(2013, 9, 27), "2", "3611264424020000000001597",
       "74591583400000002003611264424020000000001597", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Carteira);
    TVEZuBoleto Boleto;
    PreparaCedente(Boleto, cobCitiBank);
    // Only positions 2 to 10 of the twelve-digit account reach the free field, so 030508044600
    // becomes 305080446.
    Boleto.Cedente.AtribuiConta(C.Conta);
    Boleto.Cedente.ContaDigito = "";
    TVEZuTitulo& T = Boleto.CriaTituloNaLista();
    T.AtribuiCarteira(C.Carteira);
    T.AtribuiNossoNumero(C.NossoNumero);
    T.AtribuiVencimento(C.Vencimento);
    T.AtribuiValorDocumento(Currency::DeTexto(C.Valor));
    EXPECT_EQ(Boleto.Banco.BancoClass().MontaCampoLivre(T), C.CampoLivre);
    // The first case reads 745, currency 9, check digit 5, due factor 5452, value 0000000999, then
    // the free field. The factor counts the days from 7 October 1997 to the due date, 10 September
    // 2012.
    const std::string Codigo = Boleto.Banco.MontaCodigoBarras(T);
    EXPECT_EQ(Codigo, C.CodigoBarras);
    // The typed line is compared only for a case that states one.
    if (*C.Linha) {
      EXPECT_EQ(Boleto.Banco.BancoClass().MontaLinhaDigitavel(Codigo, T), C.Linha);
    }
  }
}

TEST(CitiBank, AgenciaContaImpressaEDigitosOpcionais) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobCitiBank);
  TVEZuTitulo& T = NovoTituloCitiBank(Boleto, "1");
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  EXPECT_EQ(Banco.PegaAgenciaContaImpressa(T), "00278-5/000000039232-7");
  // A blank digit must take its hyphen with it, and the numbers keep their padding to 5 and 12
  // places. Both digits are optional for this bank, so validation accepts their absence too.
  Boleto.Cedente.AgenciaDigito = " ";
  Boleto.Cedente.ContaDigito = "";
  EXPECT_EQ(Banco.PegaAgenciaContaImpressa(T), "00278/000000039232");
  EXPECT_NO_THROW(Banco.ValidaDigitoAgencia());
  EXPECT_NO_THROW(Banco.ValidaDigitoConta());
}

TEST(CitiBank, CabecalhosERodapesDaRemessa240) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobCitiBank, c240);
  NovoTituloCitiBank(Boleto, "1", "10");
  NovoTituloCitiBank(Boleto, "2", "20.50");
  NovoTituloCitiBank(Boleto, "3", "0.25");
  const std::vector<std::string> L = Remessa240CitiBank(Boleto);
  ASSERT_EQ(L.size(), 10u);
  EXPECT_TRUE(LargurasCorretas(L, 240));
  // The block at 158 opens with 000007, the default Numero of Remessa240CitiBank.
  ConfereTrechos(L[0], {{1, 8, "74500000"},
                        {18, 32, "211222333000181"},
                        {59, 70, "000000039232"},
                        {103, 132, PreencheDireita("CITIBANK", 30)},
                        {143, 157, "103032025140509"},
                        {158, 171, "00000704001600"}});
  ConfereTrechos(L[1], {{1, 17, "74500011R01  030 "},
                        {184, 191, "00000000"},
                        {192, 199, "03032025"},
                        {200, 207, "00000000"}});
  // Records are numbered across the whole batch, not per title, so the second title starts at
  // 00003. The two header lines are skipped by the I + 2 below.
  const char* Numeros[] = {"00001P", "00002Q", "00003P", "00004Q", "00005P", "00006Q"};
  for (size_t I = 0; I < 6; ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(Posicoes(L[I + 2], 9, 14), Numeros[I]);
  }
  // The batch counts 8 records, its six segments plus its own header and trailer, and 3 titles.
  // The total is in cents: 10.00 + 20.50 + 0.25 = 30.75, written as 3075.
  ConfereTrechos(L[8], {{1, 8, "74500015"},
                        {18, 23, "000008"},
                        {24, 29, "000003"},
                        {30, 46, "00000000000003075"}});
  // The file trailer counts 1 batch and all 10 lines, itself included.
  ConfereTrechos(L[9], {{1, 8, "74599999"}, {18, 35, "000001000010000000"}});

  // A second remittance of the same layout carries only its own total.
  Boleto.ListadeBoletos.Limpa();
  NovoTituloCitiBank(Boleto, "4", "1");
  const std::vector<std::string> Segunda = Remessa240CitiBank(Boleto);
  EXPECT_EQ(Posicoes(Segunda.at(4), 30, 46), "00000000000000100");
  // Building the trailer leaves the total at zero, which is what lets the same bank object start
  // another remittance. The reference cast throws if the selected class is not the Citibank one.
  EXPECT_EQ(dynamic_cast<TVEZuBancoCitiBank&>(Boleto.Banco.BancoClass()).ValorTotalRemessa,
            Currency(0));
}

// Each case changes one thing in a standard title and checks one range of positions, counted from
// 1 with both ends included. The discount case reads as code 1, the date 20032025, equal to the
// due date, and 200 cents in 15 digits. Protest on the due date gives 300, while 27 March, seven
// days after it, gives 107.
TEST(CitiBank, CamposDoSegmentoP) {
  const struct {
    const char* Nome;
    std::function<void(TVEZuTitulo&)> Ajusta;
    size_t Inicio, Fim;
    const char* Esperado;
  } Casos[] = {
      {"registro", [](TVEZuTitulo&) {}, 16, 17, "01"},
      {"baixa", [](TVEZuTitulo& T) { T.Ocorrencia.Tipo = toRemessaBaixar; }, 16, 17, "02"},
      {"sustar", [](TVEZuTitulo& T) { T.Ocorrencia.Tipo = toRemessaSustarProtesto; }, 16, 17,
       "11"},
      {"nosso número", [](TVEZuTitulo&) {}, 38, 49, "000000000019"},
      {"espécie dmi", [](TVEZuTitulo& T) { T.EspecieDoc = "dmi"; }, 107, 108, "03"},
      {"espécie NP", [](TVEZuTitulo& T) { T.EspecieDoc = "NP"; }, 107, 108, "99"},
      {"juros", [](TVEZuTitulo& T) { T.ValorMoraJuros = Currency::DeTexto("1.5"); }, 118, 141,
       "100000000000000000000150"},
      {"sem desconto", [](TVEZuTitulo&) {}, 142, 150, "100000000"},
      {"desconto", [](TVEZuTitulo& T) { T.ValorDesconto = Currency::DeTexto("2"); }, 142, 165,
       "120032025000000000000200"},
      {"protesto no vencimento",
       [](TVEZuTitulo& T) { T.DataProtesto = EncodeDate(2025, 3, 20); }, 221, 223, "300"},
      {"protesto 7 dias", [](TVEZuTitulo& T) { T.DataProtesto = EncodeDate(2025, 3, 27); }, 221,
       223, "107"},
      {"baixa depois", [](TVEZuTitulo& T) { T.DataBaixa = EncodeDate(2025, 3, 21); }, 224, 224,
       "1"},
      {"sem baixa", [](TVEZuTitulo&) {}, 224, 240, "2   090000000000 "},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TVEZuBoleto Boleto;
    PreparaCedente(Boleto, cobCitiBank, c240);
    // The change has to be made before SegmentoP builds the remittance, since the text is taken
    // from the title at that moment.
    C.Ajusta(NovoTituloCitiBank(Boleto, "1"));
    const std::string P = SegmentoP(Boleto);
    EXPECT_EQ(Utf8::Tamanho(P), 240u);
    EXPECT_EQ(Posicoes(P, C.Inicio, C.Fim), C.Esperado);
  }
}

// A null Codigo marks an emission choice that this layout refuses.
TEST(CitiBank, EmissorDoSegmentoP) {
  const struct {
    TVEZuResponEmissao Responsavel;
    const char* Codigo;
  } Casos[] = {{tbCliEmite, "2"},       {tbBancoEmite, "1"},     {tbBancoReemite, nullptr},
               {tbBancoNaoReemite, nullptr}, {tbBancoPreEmite, nullptr}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(static_cast<int>(C.Responsavel));
    TVEZuBoleto Boleto;
    PreparaCedente(Boleto, cobCitiBank, c240);
    Boleto.Cedente.ResponEmissao = C.Responsavel;
    const TVEZuTitulo& T = NovoTituloCitiBank(Boleto, "1");
    if (C.Codigo) {
      EXPECT_EQ(Posicoes(SegmentoP(Boleto), 61, 61), C.Codigo);
    } else {
      TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
      EXPECT_NE(MensagemDe([&] { Banco.MontaDetalheRemessa240(T); }).find("ResponEmissao"),
                std::string::npos);
      // A refused title must not leave its value in the running total, or the next batch trailer
      // would include it.
      EXPECT_EQ(dynamic_cast<TVEZuBancoCitiBank&>(Banco).ValorTotalRemessa, Currency(0));
    }
  }
}

TEST(CitiBank, CamposDoSegmentoQ) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobCitiBank, c240);
  TVEZuTitulo& T = NovoTituloCitiBank(Boleto, "1");
  std::string Q = SegmentoQ(Boleto);
  EXPECT_EQ(Utf8::Tamanho(Q), 240u);
  // Without a street number the address has no trailing comma, the CEP loses its hyphen, and a
  // missing guarantor fills type and document with zeros.
  ConfereTrechos(Q, {{74, 113, PreencheDireita("Rua X", 40)},
                     {129, 136, "12345678"},
                     {154, 169, "0000000000000000"}});
  T.Sacado.Numero = "10";
  T.Sacado.SacadoAvalista.Pessoa = pJuridica;
  T.Sacado.SacadoAvalista.CNPJCPF = "11.222.333/0001-81";
  T.Sacado.SacadoAvalista.NomeAvalista = "Avalista SA";
  Q = SegmentoQ(Boleto);
  EXPECT_EQ(Utf8::Tamanho(Q), 240u);
  // The guarantor's 16 positions are type 2 for a company and the CNPJ padded to 15 digits.
  ConfereTrechos(Q, {{74, 113, PreencheDireita("Rua X, 10", 40)},
                     {154, 169, "2011222333000181"},
                     {170, 209, PreencheDireita("Avalista SA", 40)}});
}

// Both CNAB 400 builders must fail with the same message and append nothing, so the caller's
// vector stays empty.
TEST(CitiBank, RemessaCnab400Recusada) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobCitiBank);
  const TVEZuTitulo& T = NovoTituloCitiBank(Boleto, "1");
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  EXPECT_EQ(MensagemDe([&] { Banco.MontaCabecalhoRemessa400(1, Remessa); }),
            "Não permitido para o layout deste banco.");
  EXPECT_EQ(MensagemDe([&] { Banco.MontaDetalheRemessa400(T, Remessa); }),
            "Não permitido para o layout deste banco.");
  EXPECT_TRUE(Remessa.empty());
}
