// ABC Brasil CNAB 400: the header, the detail with its guarantor, message and
// invoice records, the trailer, the return reader, and a remittance answered
// by the bank.
#include <gtest/gtest.h>

#include "boleto/ArquivoCnab.h"
#include "boleto/Boleto.h"
#include "boleto/banks/ABCBrasil.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

class ABCBrasil400 : public ::testing::Test {
protected:
  void SetUp() override {
    PreparaCedente(Boleto, cobBancoABCBrasil);
    Boleto.Cedente.CodigoTransmissao = "TRANSM0001";
    Banco = &Boleto.Banco.BancoClass();
  }

  TVEZuTitulo& Titulo(const std::string& Carteira = "110", const char* Valor = "150") {
    TVEZuTitulo& T = Boleto.CriaTituloNaLista();
    T.AtribuiCarteira(Carteira);
    T.AtribuiNossoNumero("123");
    T.AtribuiVencimento(EncodeDate(2025, 3, 10));
    T.AtribuiValorDocumento(Currency::DeTexto(Valor));
    T.NumeroDocumento = "NF1";
    T.SeuNumero = "PED-1";
    T.DataDocumento = EncodeDate(2025, 3, 1);
    T.Sacado.Pessoa = pJuridica;
    T.Sacado.NomeSacado = "Pagadora São João";
    T.Sacado.CNPJCPF = "11.444.777/0001-61";
    T.Sacado.CEP = "01310-100";
    return T;
  }

  // The detail's records, the header left out.
  std::vector<std::string> Registros(const TVEZuTitulo& T) {
    std::vector<std::string> Remessa{"cabecalho"};
    Banco->MontaDetalheRemessa400(T, Remessa);
    Remessa.erase(Remessa.begin());
    return Remessa;
  }

  TVEZuBoleto Boleto;
  TVEZuBancoClass* Banco = nullptr;
};

std::string CabecalhoABCBrasilCnab400(const std::string& Banco = "246") {
  return MontaLinha(400, {{1, "02RETORNO01COBRANCA"},
                          {47, "EMPRESA DO ARQUIVO"},
                          {77, Banco},
                          {95, "040325"}});
}

std::string RodapeABCBrasilCnab400() { return MontaLinha(400, {{1, "9"}}); }

}  // namespace

TEST_F(ABCBrasil400, CabecalhoDetalheERodape) {
  std::vector<std::string> Remessa{"lixo"};
  Banco->MontaCabecalhoRemessa400(1, Remessa);
  Remessa.erase(Remessa.begin());
  Banco->MontaDetalheRemessa400(Titulo("110", "100"), Remessa);
  Banco->MontaDetalheRemessa400(Titulo("121", "50.25"), Remessa);
  Banco->MontaRodapeRemessa400(Remessa);
  ASSERT_EQ(Remessa.size(), 4u);
  ASSERT_TRUE(LargurasCorretas(Remessa, 400));
  ConfereTrechos(Remessa[0], {{1, 26, "01REMESSA01COBRANCA       "},
                              {27, 46, "TRANSM0001          "},
                              {47, 76, PreencheDireita("EMPRESA AçãO LTDA", 30)},
                              {77, 94, "246ABC BRASIL     "},
                              {95, 100, "030325"},
                              {395, 400, "000001"}});
  ConfereTrechos(Remessa[1], {{1, 17, "10211222333000181"},
                              {18, 37, "TRANSM0001          "},
                              {63, 73, "00000001232"},
                              {90, 105, "0000000000000000"},
                              {108, 110, "401"},
                              {121, 139, "1003250000000010000"},
                              {140, 150, "2460000001N"},
                              {157, 160, "1000"},
                              {219, 234, "0211444777000161"},
                              {235, 264, PreencheDireita("PAGADORA SAO JOAO", 30)},
                              {327, 334, "01310100"},
                              {352, 381, Brancos(30)},
                              {392, 400, "000000002"}});
  EXPECT_EQ(Posicoes(Remessa[2], 108, 108), "6");
  ConfereTrechos(Remessa[3], {{1, 7, "9000004"},
                              {8, 20, "0000000015025"},
                              {21, 394, Zeros(374)},
                              {395, 400, "000004"}});

  Remessa.push_back("linha sem sequencia");
  EXPECT_EQ(MensagemDe([&] { Banco->MontaRodapeRemessa400(Remessa); }),
            "A última linha da remessa não termina com o seu número de sequência de seis dígitos.");
}

TEST_F(ABCBrasil400, MultaProtestoEEspecie) {
  struct {
    bool Fixa;
    double Multa;
    std::string Esperado;
  } const Multas[] = {
      {false, 2, "2000000002000001"},
      {true, 10, "1000000000100001"},
      {false, 0, "0000000000000000"},
  };
  for (const auto& Caso : Multas) {
    SCOPED_TRACE(Caso.Multa);
    TVEZuTitulo& T = Titulo();
    T.MultaValorFixo = Caso.Fixa;
    T.PercentualMulta = Currency::DeDuplo(Caso.Multa);
    EXPECT_EQ(Posicoes(Registros(T)[0], 90, 106), Caso.Esperado + " ");
  }
  TVEZuTitulo& T = Titulo();
  T.DataProtesto = T.Vencimento() + 12;
  T.EspecieDoc = "NP";
  T.Aceite = acSim;
  ConfereTrechos(Registros(T)[0], {{148, 150, "02A"}, {157, 158, "00"}, {392, 393, "12"}});
  T.DiasDeProtesto = 5;
  T.EspecieDoc = "XY";
  ConfereTrechos(Registros(T)[0], {{148, 149, "XY"}, {392, 393, "05"}});
  T.EspecieDoc = "DMI";
  EXPECT_EQ(MensagemDe([&] { Registros(T); }),
            "Espécie de documento \"DMI\" não aceita pelo Banco ABC Brasil.");
}

TEST_F(ABCBrasil400, AvalistaMensagensENotas) {
  TVEZuTitulo& T = Titulo();
  TVEZuSacadoAvalista& A = T.Sacado.SacadoAvalista;
  A.Pessoa = pJuridica;
  A.CNPJCPF = "11.444.777/0001-61";
  A.NomeAvalista = "Avalista 1";
  A.Logradouro = "Rua Ação";
  A.CEP = "04001-000";
  T.Mensagem = {"m1", "m2", "m3", "m4", "m5", "m6", "m7"};
  for (int I = 1; I <= 4; ++I)
    T.ListaDadosNFe.push_back({.ChaveNFe = std::string(44, '7'),
                               .EmissaoNFe = EncodeDate(2025, 2, I),
                               .NumNFe = "nf" + std::to_string(I),
                               .ValorNFe = Currency(I)});
  std::vector<std::string> Linhas = Registros(T);
  ASSERT_EQ(Linhas.size(), 5u);
  ASSERT_TRUE(LargurasCorretas(Linhas, 400));
  ConfereTrechos(Linhas[0], {{1, 17, "10411444777000161"},
                             {352, 381, Brancos(20) + "AVALISTA 1"},
                             {395, 400, "000002"}});
  ConfereTrechos(Linhas[1], {{1, 1, "5"},
                             {122, 137, "0411444777000161"},
                             {138, 177, PreencheDireita("RUA ACAO", 40)},
                             {190, 197, "04001000"},
                             {395, 400, "000003"}});
  ConfereTrechos(Linhas[2], {{1, 2, "20"},
                             {3, 71, PreencheDireita("M1", 69)},
                             {279, 347, PreencheDireita("M5", 69)},
                             {348, 394, Brancos(47)},
                             {395, 400, "000004"}});
  ConfereTrechos(Linhas[3], {{1, 16, "4nf1            "},
                             {17, 81, "0000000000100" "01022025" + std::string(44, '7')},
                             {162, 176, "nf3            "},
                             {242, 400, Brancos(153) + "000005"}});
  ConfereTrechos(Linhas[4], {{1, 16, "4nf4            "},
                             {82, 161, Brancos(15) + Zeros(65)},
                             {162, 241, Brancos(15) + Zeros(65)},
                             {395, 400, "000006"}});

  T.MensagemComplementar = {"complemento"};
  T.ListaDadosNFe.clear();
  A.CNPJCPF.clear();
  Linhas = Registros(T);
  ASSERT_EQ(Linhas.size(), 2u);
  EXPECT_EQ(Posicoes(Linhas[0], 1, 17), "10211222333000181");
  EXPECT_EQ(Posicoes(Linhas[1], 3, 13), "COMPLEMENTO");

  T.Mensagem.clear();
  T.MensagemComplementar.clear();
  EXPECT_EQ(Registros(T).size(), 1u);
}

TEST_F(ABCBrasil400, Retorno) {
  Boleto.NomeArqRetorno = "ret.txt ";
  EXPECT_EQ(MensagemDe([&] {
              Banco->LeRetorno400({CabecalhoABCBrasilCnab400("237"), RodapeABCBrasilCnab400()});
            }),
            "ret.txt não é um arquivo de retorno do ABC Brasil");
  auto Detalhe = [](const std::string& Codigo, const std::string& Motivos) {
    return MontaLinha(400, {{1, "102"},
                            {4, "11222333000181"},
                            {18, "0004567890"},
                            {38, "PED-1"},
                            {63, "0000000123"},
                            {83, "110"},
                            {108, "1"},
                            {109, Codigo},
                            {111, "050325"},
                            {117, "NF1"},
                            {147, "100325"},
                            {153, "0000000015000"},
                            {215, "0000000000042"},
                            {254, "0000000015000"},
                            {280, "0000000000100"},
                            {378, Motivos},
                            {386, "070325"}});
  };
  Banco->LeRetorno400({CabecalhoABCBrasilCnab400(), Detalhe("03", "AB00HD"),
                       Detalhe("02", "AB00HD"), Detalhe("10", "05"), RodapeABCBrasilCnab400()});
  EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2025, 3, 4));
  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 3u);
  const TVEZuTitulo& Rejeitada = Boleto.ListadeBoletos.PegaTitulo(0);
  EXPECT_EQ(Rejeitada.Ocorrencia.Tipo, toRetornoRegistroRecusado);
  EXPECT_EQ(Rejeitada.Carteira(), "110");
  EXPECT_EQ(Rejeitada.NossoNumero(), "0000000123");
  EXPECT_EQ(Rejeitada.ValorIOF, Currency::DeTexto("0.42"));
  EXPECT_EQ(Rejeitada.ValorOutrosCreditos, Currency(0));
  EXPECT_EQ(Rejeitada.DataCredito, EncodeDate(2025, 3, 7));
  EXPECT_EQ(Rejeitada.MotivoRejeicaoComando, (std::vector<std::string>{"AB", "HD"}));
  EXPECT_EQ(Rejeitada.DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"SERVIÇO DE \"0\" OU \"5\" E BANCO COBRADOR <> ZEROS",
                                      "TÍTULO COM ACEITE"}));
  EXPECT_TRUE(Boleto.ListadeBoletos.PegaTitulo(1).MotivoRejeicaoComando.empty());
  EXPECT_EQ(Boleto.ListadeBoletos.PegaTitulo(2).Ocorrencia.Tipo, toRetornoBaixadoInstAgencia);

  // A file date of zeros is read as none.
  Banco->LeRetorno400({MontaLinha(400, {{77, "246"}, {95, "000000"}}), Detalhe("02", ""),
                       RodapeABCBrasilCnab400()});
  EXPECT_EQ(Boleto.DataArquivo, 0);
}

TEST_F(ABCBrasil400, IdaEVolta) {
  PastaTemporaria Pasta;
  const char* Valores[] = {"10.50", "20", "30"};
  for (size_t I = 0; I < 3; ++I) {
    TVEZuTitulo& T = Titulo(I == 1 ? "121" : "110", Valores[I]);
    T.AtribuiNossoNumero(std::to_string(100 + I));
    T.NumeroDocumento = "NF" + std::to_string(I + 1);
    T.SeuNumero = "S" + T.NumeroDocumento;
    if (I == 0) {
      T.Sacado.SacadoAvalista.CNPJCPF = "11.444.777/0001-61";
      T.Sacado.SacadoAvalista.Pessoa = pJuridica;
      T.ListaDadosNFe.push_back({.ChaveNFe = std::string(44, '1'), .NumNFe = "55"});
    }
    if (I == 2) T.Mensagem = {"Pagar em dia"};
  }
  std::vector<std::string> Remessa;
  Banco->MontaCabecalhoRemessa400(1, Remessa);
  for (size_t I = 0; I < 3; ++I) Banco->MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Remessa);
  Banco->MontaRodapeRemessa400(Remessa);
  const std::string Arquivo = Pasta.Arquivo("remessa.rem");
  GravaArquivoRemessa(Arquivo, Remessa);
  const std::vector<std::string> Linhas = LeArquivoRetorno(Arquivo);
  ASSERT_EQ(Linhas.size(), 8u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 400));

  const size_t Detalhes[] = {1, 4, 5};
  const char* Codigos[] = {"02", "06", "03"};
  const char* Motivos[] = {"", "", "AI0048"};
  std::vector<std::string> Retorno{CabecalhoABCBrasilCnab400()};
  for (size_t I = 0; I < 3; ++I) {
    const std::string& D = Linhas[Detalhes[I]];
    Retorno.push_back(MontaLinha(400, {{1, "102"},
                                       {18, "4567890"},
                                       {38, Posicoes(D, 38, 62)},
                                       {63, Posicoes(D, 63, 72)},
                                       {83, Boleto.ListadeBoletos.PegaTitulo(I).Carteira()},
                                       {108, "1"},
                                       {109, Codigos[I]},
                                       {111, "210325"},
                                       {117, Posicoes(D, 111, 120)},
                                       {147, Posicoes(D, 121, 126)},
                                       {153, Posicoes(D, 127, 139)},
                                       {378, Motivos[I]}}));
  }
  Retorno.push_back(RodapeABCBrasilCnab400());
  const std::string ArquivoRetorno = Pasta.Arquivo("retorno.ret");
  GravaArquivoRemessa(ArquivoRetorno, Retorno);

  TVEZuBoleto Leitura;
  PreparaCedente(Leitura, cobBancoABCBrasil);
  TVEZuBancoClass* Leitor = &Leitura.Banco.BancoClass();
  Leitor->LeRetorno400(LeArquivoRetorno(ArquivoRetorno));
  ASSERT_EQ(Leitura.ListadeBoletos.Quantidade(), 3u);
  const TVEZuTipoOcorrencia Tipos[] = {toRetornoRegistroConfirmado, toRetornoLiquidado,
                                       toRetornoRegistroRecusado};
  const char* Textos[] = {"02-Entrada Confirmada", "06-Liquidação", "03-Entrada Rejeitada"};
  for (size_t I = 0; I < 3; ++I) {
    SCOPED_TRACE(I);
    const TVEZuTitulo& T = Leitura.ListadeBoletos.PegaTitulo(I);
    const TVEZuTitulo& Original = Boleto.ListadeBoletos.PegaTitulo(I);
    EXPECT_EQ(T.NossoNumero(), Original.NossoNumero());
    EXPECT_EQ(T.Carteira(), Original.Carteira());
    EXPECT_EQ(Utf8::Apara(T.NumeroDocumento), Original.NumeroDocumento);
    EXPECT_EQ(Utf8::Apara(T.SeuNumero), Original.SeuNumero);
    EXPECT_EQ(T.Vencimento(), EncodeDate(2025, 3, 10));
    EXPECT_EQ(T.DataOcorrencia, EncodeDate(2025, 3, 21));
    EXPECT_EQ(T.ValorDocumento(), Currency::DeTexto(Valores[I]));
    EXPECT_EQ(T.Ocorrencia.Tipo, Tipos[I]);
    EXPECT_EQ(Leitor->DescreveTipoOcorrencia(T.Ocorrencia.Tipo), Textos[I]);
  }
  EXPECT_EQ(Leitura.ListadeBoletos.PegaTitulo(2).DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"NOSSA CARTEIRA INVÁLIDA", "CEP INVÁLIDO"}));
}
