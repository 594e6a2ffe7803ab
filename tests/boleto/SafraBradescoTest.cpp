// Safra through Bradesco: the CNAB 400 remittance with its running figures,
// the return with its motive texts, and the beneficiary's checks.
#include <gtest/gtest.h>

#include <functional>

#include "boleto/Boleto.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// Agency 1234, account 0012345-7; the company's code holds them as the
// return's header does.
void PreparaSafraBradesco(TVEZuBoleto& Boleto) {
  PreparaCedente(Boleto, cobSafraBradesco);
  Boleto.Cedente.AtribuiAgencia("1234");
  Boleto.Cedente.AgenciaDigito = "";
  Boleto.Cedente.AtribuiConta("0012345");
  Boleto.Cedente.CodigoCedente = "12340001234570";
}

TVEZuTitulo& NovoTituloSafraBradesco(TVEZuBoleto& Boleto, const char* Valor = "100") {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("09");
  T.AtribuiNossoNumero("12353");
  T.SeuNumero = "PED-1";
  T.NumeroDocumento = "NF123";
  T.EspecieDoc = "DM";
  T.DataDocumento = EncodeDate(2024, 4, 2);
  T.AtribuiVencimento(EncodeDate(2024, 5, 10));
  T.AtribuiValorDocumento(Currency::DeTexto(Valor));
  T.Sacado.NomeSacado = "Pagadora Ação Ltda";
  T.Sacado.Pessoa = pJuridica;
  T.Sacado.CNPJCPF = "11.222.333/0001-81";
  T.Sacado.Logradouro = "Rua das Flores";
  T.Sacado.Numero = "12";
  T.Sacado.Cidade = "Sao Paulo";
  T.Sacado.UF = "SP";
  T.Sacado.CEP = "01310-100";
  return T;
}

std::vector<std::string> RemessaDeSafraBradesco(TVEZuBoleto& Boleto, int Numero = 5) {
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  Banco.MontaCabecalhoRemessa400(Numero, Remessa);
  for (size_t I = 0; I < Boleto.ListadeBoletos.Quantidade(); ++I)
    Banco.MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  return Remessa;
}

std::string CabecalhoSafraBradesco(const std::string& Banco = "422",
                                   const std::string& Codigo = "12340001234570") {
  return MontaLinha(400, {{1, "02RETORNO01COBRANCA"},
                          {27, Codigo},
                          {47, "EMPRESA RETORNO LTDA"},
                          {77, Banco},
                          {95, "030325"},
                          {392, "007"}});
}

std::string DetalheSafraBradesco(const std::string& Codigo, const std::string& Motivo = "000") {
  return MontaLinha(400, {{1, "10211222333000181"},
                          {38, "PED-1"},
                          {63, "000012353"},
                          {105, Motivo},
                          {108, "9"},
                          {109, Codigo},
                          {111, "040325"},
                          {117, "NF123"},
                          {147, "100524"},
                          {153, "0000000010000"}});
}

const std::string RodapeSafraBradesco = MontaLinha(400, {{1, "9"}});

}  // namespace

TEST(SafraBradesco, RemessaComTotais) {
  TVEZuBoleto Boleto;
  PreparaSafraBradesco(Boleto);
  NovoTituloSafraBradesco(Boleto, "100");
  NovoTituloSafraBradesco(Boleto, "50.50");
  std::vector<std::string> Remessa = RemessaDeSafraBradesco(Boleto);
  ASSERT_EQ(Remessa.size(), 4u);
  EXPECT_TRUE(LargurasCorretas(Remessa, 400));
  for (const std::string& Linha : Remessa) EXPECT_EQ(Posicoes(Linha, 392, 394), "005");
  ConfereTrechos(Remessa[0], {{1, 26, "01REMESSA01COBRANCA       "},
                              {27, 40, "12340001234570"},
                              {77, 94, "422BANCO SAFRA    "},
                              {95, 100, "030325"},
                              {395, 400, "000001"}});
  ConfereTrechos(Remessa[1], {{1, 31, "10211222333000181" "12340001234570"},
                              {63, 71, "000012353"},
                              {102, 110, "000 00101"},
                              {111, 126, "PED-1     100524"},
                              {127, 150, "0000000010000237123400" "1N"},
                              {151, 160, "0204240000"},
                              {212, 220, "000000002"},
                              {327, 334, "01310100"},
                              {389, 400, "422005000002"}});
  ConfereTrechos(Remessa[3], {{1, 368, "9" + Brancos(367)},
                              {369, 376, "00000002"},
                              {377, 391, "000000000015050"},
                              {395, 400, "000004"}});

  // A new header counts again.
  Boleto.ListadeBoletos.Limpa();
  NovoTituloSafraBradesco(Boleto, "7");
  Remessa = RemessaDeSafraBradesco(Boleto, 6);
  EXPECT_EQ(Posicoes(Remessa[2], 369, 394), "00000001000000000000700006");

  // Two components keep their own figures.
  TVEZuBoleto Outro;
  PreparaSafraBradesco(Outro);
  NovoTituloSafraBradesco(Outro, "1");
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  TVEZuBancoClass& OutroBanco = Outro.Banco.BancoClass();
  std::vector<std::string> A, B;
  Banco.MontaCabecalhoRemessa400(1, A);
  OutroBanco.MontaCabecalhoRemessa400(2, B);
  Banco.MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(0), A);
  OutroBanco.MontaDetalheRemessa400(Outro.ListadeBoletos.PegaTitulo(0), B);
  OutroBanco.MontaDetalheRemessa400(Outro.ListadeBoletos.PegaTitulo(0), B);
  Banco.MontaRodapeRemessa400(A);
  OutroBanco.MontaRodapeRemessa400(B);
  EXPECT_EQ(Posicoes(A.back(), 369, 394), "00000001000000000000700001");
  EXPECT_EQ(Posicoes(B.back(), 369, 394), "00000002000000000000200002");
}

TEST(SafraBradesco, CamposDoDetalhe) {
  const struct {
    const char* Caso;
    std::function<void(TVEZuBoleto&, TVEZuTitulo&)> Ajusta;
    size_t Inicio, Fim;
    std::string Esperado;
  } Casos[] = {
      {"agência sem dígito", [](TVEZuBoleto&, TVEZuTitulo&) {}, 143, 147, "12340"},
      {"agência com dígito", [](TVEZuBoleto& B, TVEZuTitulo&) { B.Cedente.AgenciaDigito = "5"; },
       143, 147, "12345"},
      {"CEP curto", [](TVEZuBoleto&, TVEZuTitulo& T) { T.Sacado.CEP = "12345-67"; }, 327, 334,
       "12345670"},
      {"protesto com instrução 10",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         T.Instrucao2 = "10";
         T.DataProtesto = EncodeDate(2024, 5, 17);
       },
       106, 107, "07"},
      {"protesto com outra instrução",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         T.Instrucao2 = "11";
         T.DataProtesto = EncodeDate(2024, 5, 17);
       },
       106, 107, "00"},
      {"multa fixa de 2,00 em 100,00",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         T.PercentualMulta = Currency(2);
         T.MultaValorFixo = true;
         T.DataMulta = EncodeDate(2024, 5, 11);
       },
       206, 218, "1105240200000"},
      {"uso da empresa", [](TVEZuBoleto&, TVEZuTitulo& T) {
         T.Ocorrencia.Tipo = toRemessaAlterarUsoEmpresa;
       }, 109, 110, "07"},
      {"seu número", [](TVEZuBoleto&, TVEZuTitulo& T) {
         T.Ocorrencia.Tipo = toRemessaAlterarSeuNumero;
       }, 109, 110, "08"},
      {"juros", [](TVEZuBoleto&, TVEZuTitulo& T) { T.Ocorrencia.Tipo = toRemessaCobrarJurosMora; },
       109, 110, "16"},
      {"valor", [](TVEZuBoleto&, TVEZuTitulo& T) {
         T.Ocorrencia.Tipo = toRemessaAlterarValorTitulo;
       }, 109, 110, "31"},
      {"espécie fora da tabela", [](TVEZuBoleto&, TVEZuTitulo& T) { T.EspecieDoc = "XYZ"; }, 148,
       149, "XY"},
      {"recibo", [](TVEZuBoleto&, TVEZuTitulo& T) { T.EspecieDoc = "rc"; }, 148, 149, "05"},
      {"caucionada", [](TVEZuBoleto&, TVEZuTitulo& T) { T.CaracTitulo = tcCaucionada; }, 108, 108,
       "3"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TVEZuBoleto Boleto;
    PreparaSafraBradesco(Boleto);
    C.Ajusta(Boleto, NovoTituloSafraBradesco(Boleto));
    const std::vector<std::string> Remessa = RemessaDeSafraBradesco(Boleto);
    EXPECT_TRUE(LargurasCorretas(Remessa, 400));
    EXPECT_EQ(Posicoes(Remessa[1], C.Inicio, C.Fim), C.Esperado);
  }
}

TEST(SafraBradesco, OcorrenciasEMotivos) {
  TVEZuBoleto Boleto;
  PreparaSafraBradesco(Boleto);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  EXPECT_EQ(Banco.DescreveTipoOcorrencia(toRetornoLiquidadoParcialmente), "07-Liquidacao Parcial");
  EXPECT_EQ(Banco.ConverteOcorrenciaParaCodigo(toRetornoOutrasOcorrencias), "02");
  EXPECT_EQ(Banco.DescreveTipoOcorrencia(toRetornoOutrasOcorrencias), "");
  EXPECT_EQ(Banco.DescreveTipoOcorrencia(toRetornoRegistroConfirmado), "02-Entrada Confirmada");
  const struct {
    int Motivo;
    const char* Texto;
  } Motivos[] = {
      {50, "050-Abatimento Com Valor Para Operacao \"01\" (Entrada de Título)"},
      {100, "100 - Outros Motivos"},
      {115, "115-Especie Doc Invalido Para Modal/Ramo de Atividade (Reservador Cto)"},
      {1, "001-Moeda Invalida"},
      {99, "099-Inclusao de Terceira Moeda Invalida"},
  };
  for (const auto& M : Motivos) {
    SCOPED_TRACE(M.Motivo);
    EXPECT_EQ(Banco.DescreveMotivoRejeicao(toRetornoRegistroConfirmado, M.Motivo), M.Texto);
  }
  EXPECT_EQ(Banco.ConverteCodigoParaOcorrenciaRemessa(7), toRemessaAlterarUsoEmpresa);
  EXPECT_EQ(Banco.ConverteCodigoParaOcorrenciaRemessa(8), toRemessaAlterarSeuNumero);
  EXPECT_EQ(Banco.ConverteCodigoParaOcorrenciaRemessa(16), toRemessaRegistrar);
}

TEST(SafraBradesco, Retorno) {
  TVEZuBoleto Boleto;
  PreparaSafraBradesco(Boleto);
  Boleto.Banco.BancoClass().LeRetorno400({CabecalhoSafraBradesco(), DetalheSafraBradesco("02"),
                                          DetalheSafraBradesco("03", "012"),
                                          DetalheSafraBradesco("07"), RodapeSafraBradesco});
  EXPECT_EQ(Boleto.NumeroArquivo, 7);
  EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2025, 3, 3));
  EXPECT_EQ(Boleto.Banco.TamanhoMaximoNossoNum(), 9);
  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 3u);
  const TVEZuTitulo& Entrada = Boleto.ListadeBoletos.PegaTitulo(0);
  EXPECT_TRUE(Entrada.MotivoRejeicaoComando.empty());
  EXPECT_EQ(Entrada.NossoNumero(), "000012353");
  EXPECT_EQ(Entrada.SeuNumero, "PED-1");
  EXPECT_EQ(Entrada.Vencimento(), EncodeDate(2024, 5, 10));
  const TVEZuTitulo& Recusado = Boleto.ListadeBoletos.PegaTitulo(1);
  EXPECT_EQ(Recusado.MotivoRejeicaoComando, std::vector<std::string>{"012"});
  EXPECT_EQ(Recusado.DescricaoMotivoRejeicaoComando,
            std::vector<std::string>{"012-CEP de Cidade Inexistente"});
  EXPECT_EQ(Boleto.Banco.BancoClass().DescreveTipoOcorrencia(
                Boleto.ListadeBoletos.PegaTitulo(2).Ocorrencia.Tipo),
            "07-Liquidacao Parcial");
}

TEST(SafraBradesco, RetornoDeOutros) {
  TVEZuBoleto Boleto;
  PreparaSafraBradesco(Boleto);
  Boleto.NomeArqRetorno = "ret.txt";
  NovoTituloSafraBradesco(Boleto);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  EXPECT_EQ(MensagemDe([&] {
              Banco.LeRetorno400(
                  {CabecalhoSafraBradesco("237"), DetalheSafraBradesco("02"), RodapeSafraBradesco});
            }),
            "ret.txt não é um arquivo de retorno do Banco Safra");
  // The agency and account first, then the company's code.
  EXPECT_EQ(MensagemDe([&] {
              Banco.LeRetorno400({CabecalhoSafraBradesco("422", "99990009999990"),
                                  DetalheSafraBradesco("02"), RodapeSafraBradesco});
            }),
            "Agencia: 9999 \\ Conta: 0099999 do arquivo não correspondem aos dados do Cedente!");
  EXPECT_EQ(MensagemDe([&] {
              Banco.LeRetorno400({CabecalhoSafraBradesco("422", "12340001234571"),
                                  DetalheSafraBradesco("02"), RodapeSafraBradesco});
            }),
            "Código da Empresa do arquivo inválido.");
  EXPECT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);
}
