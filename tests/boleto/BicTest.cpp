// Bic: the CNAB 400 remittance of two records per title, and returns through
// the base reader with this layout's codes and motive texts.
#include <gtest/gtest.h>

#include <functional>

#include "boleto/Boleto.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

void PreparaBic(TVEZuBoleto& Boleto) {
  PreparaCedente(Boleto, cobBicBanco);
  Boleto.Cedente.AtribuiAgencia("0278");
  Boleto.Cedente.Modalidade = "012";
  Boleto.Cedente.CodigoCedente = "345";
  Boleto.Cedente.CodigoTransmissao = "98765";
}

// A title whose nosso número is never given keeps it empty.
TVEZuTitulo& NovoTituloBic(TVEZuBoleto& Boleto, const std::string& NossoNumero = "1") {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("09");
  if (!NossoNumero.empty()) T.AtribuiNossoNumero(NossoNumero);
  T.SeuNumero = "PED-1";
  T.EspecieDoc = "DM";
  T.DataDocumento = EncodeDate(2024, 4, 2);
  T.AtribuiVencimento(EncodeDate(2024, 5, 10));
  T.AtribuiValorDocumento(Currency::DeTexto("150.75"));
  T.Sacado.NomeSacado = "Pagadora Ação Ltda";
  T.Sacado.Pessoa = pJuridica;
  T.Sacado.CNPJCPF = "11.222.333/0001-81";
  T.Sacado.Logradouro = "Rua das Flores";
  T.Sacado.Numero = "12";
  T.Sacado.CEP = "01310-100";
  return T;
}

std::vector<std::string> RemessaDeBic(TVEZuBoleto& Boleto) {
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  Banco.MontaCabecalhoRemessa400(3, Remessa);
  for (size_t I = 0; I < Boleto.ListadeBoletos.Quantidade(); ++I)
    Banco.MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  return Remessa;
}

}  // namespace

TEST(Bic, RemessaDeUmTitulo) {
  TVEZuBoleto Boleto;
  PreparaBic(Boleto);
  NovoTituloBic(Boleto);
  const std::vector<std::string> Remessa = RemessaDeBic(Boleto);
  ASSERT_EQ(Remessa.size(), 4u);
  EXPECT_TRUE(LargurasCorretas(Remessa, 400));
  for (size_t I = 0; I < Remessa.size(); ++I)
    EXPECT_EQ(Posicoes(Remessa[I], 395, 400), "00000" + std::to_string(I + 1));
  ConfereTrechos(Remessa[0], {{1, 26, "01REMESSA02COBRANCA       "},
                              {27, 46, "0000098765       012"},
                              {77, 94, "320BICBANCO       "},
                              {95, 115, "03032501600BPI0000003"}});
  ConfereTrechos(Remessa[1], {{1, 28, "102011222333000181" "0000098765"},
                              {63, 70, "00000016"},
                              {108, 110, "401"},
                              {140, 150, "32000900" "01N"},
                              {157, 160, "0000"},
                              {174, 179, "000000"},
                              {276, 315, PreencheDireita("RUA DAS FLORES12", 40)},
                              {328, 335, "01310100"},
                              {353, 372, "3110524" + Zeros(13)},
                              {392, 394, "  9"}});
  ConfereTrechos(Remessa[2], {{1, 28, "202011222333000181" "0000098765"},
                              {63, 70, "00000016"},
                              {108, 147, PreencheDireita("PAGADORA AÇÃO LTDA", 40)},
                              {148, 164, "  " + Zeros(15)}});
}

TEST(Bic, CamposDoDetalhe) {
  const struct {
    const char* Caso;
    std::function<void(TVEZuBoleto&, TVEZuTitulo&)> Ajusta;
    int Registro;
    size_t Inicio, Fim;
    std::string Esperado;
  } Casos[] = {
      {"protesto 30 dias depois",
       [](TVEZuBoleto&, TVEZuTitulo& T) { T.DataProtesto = EncodeDate(2024, 6, 9); }, 1, 157, 160,
       "0700"},
      {"dias do protesto",
       [](TVEZuBoleto&, TVEZuTitulo& T) { T.DataProtesto = EncodeDate(2024, 6, 9); }, 1, 392, 393,
       "30"},
      {"protesto no vencimento",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         T.DataProtesto = EncodeDate(2024, 5, 10);
         T.Instrucao1 = "6";
         T.Instrucao2 = "10";
       },
       1, 157, 160, "0610"},
      {"comando 31",
       [](TVEZuBoleto&, TVEZuTitulo& T) { T.Ocorrencia.Tipo = toRemessaOutrasOcorrencias; }, 1, 157,
       160, "9999"},
      {"avalista com CNPJ",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         T.Sacado.SacadoAvalista.NomeAvalista = "Avalista";
         T.Sacado.SacadoAvalista.CNPJCPF = "11.222.333/0001-81";
       },
       2, 148, 164, "02011222333000181"},
      {"avalista com CPF",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         T.Sacado.SacadoAvalista.NomeAvalista = "Avalista";
         T.Sacado.SacadoAvalista.CNPJCPF = "123.456.789-09";
       },
       2, 148, 164, "01000012345678909"},
      {"banco emite sem nosso número",
       [](TVEZuBoleto& B, TVEZuTitulo&) {
         B.Cedente.ResponEmissao = tbBancoEmite;
         B.ListadeBoletos.Limpa();
         NovoTituloBic(B, "");
       },
       1, 63, 70, "00      "},
      {"multa de 2 %", [](TVEZuBoleto&, TVEZuTitulo& T) { T.PercentualMulta = Currency(2); }, 1, 353, 372,
       "2110524" + Zeros(10) + "200"},
      {"multa fixa de 1,5075",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         T.PercentualMulta = Currency::DeTexto("1.5075");
         T.MultaValorFixo = true;
       },
       1, 353, 372, "2110524" + Zeros(10) + "100"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TVEZuBoleto Boleto;
    PreparaBic(Boleto);
    C.Ajusta(Boleto, NovoTituloBic(Boleto));
    const std::vector<std::string> Remessa = RemessaDeBic(Boleto);
    EXPECT_TRUE(LargurasCorretas(Remessa, 400));
    EXPECT_EQ(Posicoes(Remessa[static_cast<size_t>(C.Registro)], C.Inicio, C.Fim), C.Esperado);
  }
}

TEST(Bic, CarteiraSemCodigoRecusada) {
  TVEZuBoleto Boleto;
  PreparaBic(Boleto);
  NovoTituloBic(Boleto).AtribuiCarteira("06");
  EXPECT_EQ(MensagemDe([&] { RemessaDeBic(Boleto); }),
            "Carteira 06 não aceita pelo BicBanco: use a carteira 09.");
}

TEST(Bic, RetornoPeloLeitorDaBase) {
  TVEZuBoleto Boleto;
  PreparaBic(Boleto);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  const std::string Tipo1 = [&] {
    const std::vector<std::string> Remessa = RemessaDeBic(Boleto);
    return Remessa[1];
  }();
  Boleto.Banco.BancoClass().LeRetorno400(
      {MontaLinha(400, {{1, "02RETORNO01COBRANCA"},
                        {27, "00000000000000000345"},
                        {77, "237"},
                        {95, "030325"}}),
       DetalheRetorno400(Tipo1, "99", "0"),
       DetalheRetorno400(Tipo1, "03", "0", "", "07"), DetalheRetorno400(Tipo1, "02", "0", "", "76"),
       DetalheRetorno400(Tipo1, "68", "0"), MontaLinha(400, {{1, "9"}})});
  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 4u);
  EXPECT_EQ(Boleto.ListadeBoletos.PegaTitulo(0).Ocorrencia.Tipo, toRetornoRegistroRecusado);
  const TVEZuTitulo& Recusado = Boleto.ListadeBoletos.PegaTitulo(1);
  EXPECT_EQ(Recusado.Ocorrencia.Tipo, toRetornoRegistroRecusado);
  EXPECT_EQ(Recusado.DescricaoMotivoRejeicaoComando,
            std::vector<std::string>{"Agencia\\Conta\\Digito invalido"});
  EXPECT_EQ(Boleto.ListadeBoletos.PegaTitulo(2).DescricaoMotivoRejeicaoComando,
            std::vector<std::string>{"76 - Outros Motivos"});
  const TVEZuTitulo& Outro = Boleto.ListadeBoletos.PegaTitulo(3);
  EXPECT_EQ(Outro.Ocorrencia.Tipo, toRetornoOutrasOcorrencias);
  EXPECT_EQ(Banco.ConverteOcorrenciaParaCodigo(Outro.Ocorrencia.Tipo), "01");
  EXPECT_EQ(Banco.DescreveTipoOcorrencia(Outro.Ocorrencia.Tipo), "");
  EXPECT_EQ(Banco.DescreveTipoOcorrencia(toRetornoRegistroRecusado), "03-Entrada Rejeitada");
  EXPECT_EQ(Banco.ConverteCodigoParaOcorrenciaRemessa(31), toRemessaOutrasOcorrencias);
  EXPECT_EQ(Banco.ConverteCodigoParaOcorrenciaRemessa(7), toRemessaRegistrar);
}
