// Fibra (224): boleto fields, remittance records, return reading and a round
// trip through files.
#include <gtest/gtest.h>

#include "boleto/ArquivoCnab.h"
#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "boleto/banks/IndustrialBrasil.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

class Fibra : public ::testing::Test {
 protected:
  Fibra() {
    PreparaCedente(Boleto, cobBancoFibra);
    Boleto.Cedente.AtribuiAgencia("1");
    Boleto.Cedente.Operacao = "1234567";
  }

  TVEZuBancoFibra& Banco() { return static_cast<TVEZuBancoFibra&>(Boleto.Banco.BancoClass()); }

  // Carteira 110, due 10/03/2025, 150,00.
  TVEZuTitulo& NovoTitulo(const std::string& NossoNumero) {
    TVEZuTitulo& T = Boleto.CriaTituloNaLista();
    T.AtribuiCarteira("110");
    T.AtribuiNossoNumero(NossoNumero);
    T.NumeroDocumento = "DOC-" + NossoNumero;
    T.SeuNumero = "PED-" + NossoNumero;
    T.DataDocumento = EncodeDate(2025, 3, 1);
    T.AtribuiVencimento(EncodeDate(2025, 3, 10));
    T.AtribuiValorDocumento(Currency(150));
    T.Sacado.Pessoa = pFisica;
    T.Sacado.NomeSacado = "Maria Souza";
    T.Sacado.CNPJCPF = "123.456.789-09";
    T.Sacado.Logradouro = "Rua A";
    T.Sacado.Numero = "1";
    T.Sacado.Cidade = "Santos";
    T.Sacado.UF = "SP";
    T.Sacado.CEP = "01310-100";
    return T;
  }

  std::vector<std::string> Remessa(const TVEZuTitulo& Titulo) {
    std::vector<std::string> Linhas;
    Banco().MontaCabecalhoRemessa400(1, Linhas);
    Banco().MontaDetalheRemessa400(Titulo, Linhas);
    Banco().MontaRodapeRemessa400(Linhas);
    return Linhas;
  }

  TVEZuBoleto Boleto;
};

}  // namespace

TEST_F(Fibra, CamposDoBoleto) {
  TVEZuTitulo& T = NovoTitulo("1");
  EXPECT_EQ(Banco().CalculaDigitoModulo10(T), "4");
  EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), "110/0000000001-4");
  EXPECT_EQ(Banco().PegaAgenciaContaImpressa(T), "0001/000039232");
  EXPECT_EQ(Boleto.Banco.PegaLocalPagamento(), "Pagavel em toda rede bancaria");
  EXPECT_EQ(Banco().OrientacoesBanco,
            std::vector<std::string>{
                "TÍTULO CEDIDO AO BANCO FIBRA SA A SER PAGO APENAS POR ESTE BOLETO."});
  const std::string Codigo = Boleto.Banco.MontaCodigoBarras(T);
  EXPECT_EQ(Codigo, "22491101600000150000001110123456700000000014");
  EXPECT_EQ(Boleto.Banco.MontaLinhaDigitavel(Codigo, T),
            "22490.00114 10123.456708 00000.000141 1 10160000015000");

  // The bank's public digit is the modulo-11 one of carteira and nosso número.
  const struct {
    const char* NossoNumero;
    const char* Digito;
  } Casos[] = {{"1", "9"}, {"6", "P"}, {"5", "1"}, {"10", "8"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.NossoNumero);
    T.AtribuiNossoNumero(C.NossoNumero);
    EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(T), C.Digito);
  }

  T.AtribuiNossoNumero("1");
  T.AtribuiCarteira("D");
  EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), "110/0000000001-4");
  EXPECT_EQ(Posicoes(Remessa(T)[1], 108, 108), "D");
  EXPECT_EQ(MensagemDe([&] { Banco().MontaCabecalhoRemessa240(1); }), "Não implementado CNAB240");
}

TEST_F(Fibra, RegistrosDaRemessa) {
  TVEZuTitulo& T = NovoTitulo("1");
  T.PercentualMulta = Currency(2);
  T.DataMulta = EncodeDate(2025, 3, 13);
  T.EspecieDoc = "rec";
  T.Ocorrencia.Tipo = toRemessaProtestar;
  const std::vector<std::string> Sem = Remessa(T);
  ASSERT_EQ(Sem.size(), 3u);  // no message, no record "20"
  EXPECT_TRUE(LargurasCorretas(Sem, 400));
  ConfereTrechos(Sem[0], {{27, 46, "4567890             "}, {77, 94, "224FIBRA          "}});
  ConfereTrechos(Sem[1], {{1, 17, "10211222333000181"},
                          {38, 62, PreencheDireita("DOC-1", 25)},
                          {63, 89, "00000000014" + Zeros(13) + "   "},
                          {90, 105, "1000000000020003"},
                          {108, 120, "D09PED-1     "},
                          {148, 150, "05N"},
                          {219, 234, "0100012345678909"},
                          {327, 334, "01310100"},
                          {392, 400, "000000002"}});

  T.MultaValorFixo = true;
  T.Mensagem = {"Não receber após o vencimento", "Juros de 1% ao mês"};
  T.Sacado.SacadoAvalista = {
      .Pessoa = pJuridica, .NomeAvalista = "Avalista", .CNPJCPF = "11.444.777/0001-61"};
  T.ListaDadosNFe.push_back({.ChaveNFe = "1", .NumNFe = "9"});
  const std::vector<std::string> Com = Remessa(T);
  ASSERT_EQ(Com.size(), 6u);  // header, types 1, 20, 4, 5, trailer
  EXPECT_TRUE(LargurasCorretas(Com, 400));
  ConfereTrechos(Com[1], {{90, 90, "2"}, {352, 381, PreencheDireita("AVALISTA", 30)}});
  ConfereTrechos(Com[2], {{1, 2, "20"},
                          {3, 71, PreencheDireita("NÃO RECEBER APÓS O VENCIMENTO", 69)},
                          {72, 140, PreencheDireita("JUROS DE 1% AO MÊS", 69)},
                          {141, 394, std::string(254, ' ')},
                          {395, 400, "000003"}});
  ConfereTrechos(Com[3], {{1, 16, "49              "}, {395, 400, "000004"}});
  ConfereTrechos(Com[4], {{1, 1, "5"}, {122, 137, "0211444777000161"}, {395, 400, "000005"}});
}

TEST_F(Fibra, Retorno) {
  Boleto.NomeArqRetorno = "ret.txt";
  Boleto.Cedente.CodigoCedente = "00000000000004567890";
  const std::string Trailer = MontaLinha(400, {{1, "9"}});
  const std::string Recusado = MontaLinha(400, {{1, "111"},
                                                {38, "PED-1"},
                                                {63, "0000000001"},
                                                {90, "03"},
                                                {111, "030325"},
                                                {117, "DOC-1"},
                                                {119, "150325"},
                                                {147, "000000"},
                                                {174, "DM"},
                                                {241, "Nosso número inválido"}});
  Banco().LeRetorno400({CabecalhoRetorno400(224), Recusado, Trailer});
  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);
  const TVEZuTitulo& T = Boleto.ListadeBoletos.PegaTitulo(0);
  EXPECT_EQ(T.Ocorrencia.Tipo, toRetornoRegistroRecusado);
  EXPECT_EQ(T.Vencimento(), EncodeDate(2025, 3, 15));
  EXPECT_EQ(T.EspecieDoc, "01");
  EXPECT_EQ(T.DescricaoMotivoRejeicaoComando,
            std::vector<std::string>{PreencheDireita("Nosso número inválido", 140)});
  EXPECT_EQ(Boleto.Cedente.TipoInscricao, pFisica);
  EXPECT_EQ(Banco().DescreveTipoOcorrencia(toRetornoRegistroRecusado), "03-Entrada Rejeitada");
  EXPECT_EQ(Banco().DescreveTipoOcorrencia(toRetornoBaixaSimples), "");
  EXPECT_EQ(Banco().ConverteCodigoParaOcorrencia(11), toRetornoOutrasOcorrencias);

  Boleto.Cedente.CodigoCedente = "999";
  EXPECT_EQ(MensagemDe([&] {
              Banco().LeRetorno400({CabecalhoRetorno400(224), Trailer});
            }),
            "Convênio: 00000000000004567890 do arquivo não correspondem aos dados do Cedente!");
  EXPECT_EQ(MensagemDe([&] {
              Banco().LeRetorno400({CabecalhoRetorno400(212), Trailer});
            }),
            "ret.txtnão é um arquivo de retorno do FIBRA");
}

TEST_F(Fibra, IdaEVolta) {
  Boleto.Cedente.CodigoCedente = "00000000000004567890";
  NovoTitulo("1").Sacado.SacadoAvalista.CNPJCPF = "11.444.777/0001-61";
  NovoTitulo("2").ListaDadosNFe.push_back({.ChaveNFe = "1", .NumNFe = "9"});
  TVEZuTitulo& C = NovoTitulo("3");
  C.PercentualMulta = Currency(2);
  C.Mensagem = {"Mensagem"};
  C.AtribuiVencimento(EncodeDate(2025, 4, 2));
  std::vector<std::string> Remessa;
  Banco().MontaCabecalhoRemessa400(1, Remessa);
  for (size_t I = 0; I < 3; ++I)
    Banco().MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Remessa);
  Banco().MontaRodapeRemessa400(Remessa);
  ASSERT_EQ(Remessa.size(), 8u);
  EXPECT_TRUE(LargurasCorretas(Remessa, 400));
  const PastaTemporaria Pasta;
  GravaArquivoRemessa(Pasta.Arquivo("r.rem"), Remessa);
  const std::vector<std::string> Gravada = LeArquivoRetorno(Pasta.Arquivo("r.rem"));
  EXPECT_EQ(Gravada, Remessa);

  const char* Codigos[] = {"02", "06", "14"};
  std::vector<std::string> Retorno{CabecalhoRetorno400(224)};
  size_t N = 0;
  for (const std::string& L : Gravada) {
    if (!L.starts_with('1')) continue;
    Retorno.push_back(MontaLinha(400, {{1, "102"},
                                       {38, Posicoes(L, 38, 62)},
                                       {63, Posicoes(L, 63, 72)},
                                       {90, Codigos[N]},
                                       {111, "030325"},
                                       {117, Posicoes(L, 111, 120)},
                                       {147, Posicoes(L, 121, 139)},
                                       {166, "341"},
                                       {174, "01"},
                                       {254, N == 1 ? Posicoes(L, 127, 139) : Zeros(13)},
                                       {386, N == 1 ? "060325" : "000000"}}));
    ++N;
  }
  Retorno.push_back(MontaLinha(400, {{1, "9"}}));
  GravaArquivoRemessa(Pasta.Arquivo("r.ret"), Retorno);

  TVEZuBoleto Lido;
  PreparaCedente(Lido, cobBancoFibra);
  Lido.Cedente.CodigoCedente = "00000000000004567890";
  Lido.Banco.BancoClass().LeRetorno400(LeArquivoRetorno(Pasta.Arquivo("r.ret")));
  ASSERT_EQ(Lido.ListadeBoletos.Quantidade(), 3u);
  const TVEZuTipoOcorrencia Tipos[] = {toRetornoRegistroConfirmado, toRetornoLiquidado,
                                       toRetornoVencimentoAlterado};
  for (size_t I = 0; I < 3; ++I) {
    SCOPED_TRACE(I);
    const TVEZuTitulo& Antes = Boleto.ListadeBoletos.PegaTitulo(I);
    const TVEZuTitulo& Depois = Lido.ListadeBoletos.PegaTitulo(I);
    EXPECT_EQ(Depois.NossoNumero(), Antes.NossoNumero());
    EXPECT_EQ(Utf8::Apara(Depois.SeuNumero), Antes.NumeroDocumento);
    EXPECT_EQ(Utf8::Apara(Depois.NumeroDocumento), Antes.SeuNumero);
    EXPECT_EQ(Depois.Vencimento(), Antes.Vencimento());
    EXPECT_EQ(Depois.ValorDocumento(), Antes.ValorDocumento());
    EXPECT_EQ(Depois.Ocorrencia.Tipo, Tipos[I]);
    EXPECT_EQ(Depois.Liquidacao.Banco, 341);
  }
  const TVEZuTitulo& Pago = Lido.ListadeBoletos.PegaTitulo(1);
  EXPECT_EQ(Pago.ValorRecebido, Currency(150));
  EXPECT_EQ(Pago.DataCredito, EncodeDate(2025, 3, 6));
  EXPECT_EQ(Lido.Banco.BancoClass().DescreveTipoOcorrencia(Pago.Ocorrencia.Tipo),
            "06-Liquidação Normal");
}
