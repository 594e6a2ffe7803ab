// The field rules of the boleto bands, read from the controls by name once
// the report has printed a one-title list.
#include <gtest/gtest.h>

#include "boleto/impressao/BoletoFCFortesFr.h"
#include "platform/base/Texto.h"
#include "tests/boleto/impressao/Boletos.h"

namespace {

class CamposBoleto : public ComBoletos {
protected:
  // The first title alone, printed in the report of the layout.
  TVEZuBoletoFCFortesFr& Imprime(TVEZuBolLayOut LayOut) {
    // The layout is set before the form is built from FC. A further call replaces Form, so a
    // reference returned earlier, or a label taken from it, must not be used after that.
    FC.LayOut = LayOut;
    Form = std::make_unique<TVEZuBoletoFCFortesFr>(FC);
    Form->RelatorioDoLayout(LayOut).Prepara();
    return *Form;
  }
  // Prints again on each call and returns a copy of the text. To read a second control of the same
  // print, the tests go through Form instead.
  std::string Texto(TVEZuBolLayOut LayOut, const char* Controle) {
    return Imprime(LayOut).Rotulo(Controle).Texto;
  }
  // Empties the list and creates the title afresh, so a reference taken from Titulo(0) before this
  // call must not be used afterwards.
  void SoOPrimeiro() {
    Boleto.ListadeBoletos.Limpa();
    NovoTitulo("2125525", EncodeDate(2011, 2, 5), "1001", "José da Silva", "123.456.789-09");
  }

  // Built from FC, which lives in the base class, so the form is destroyed before it.
  std::unique_ptr<TVEZuBoletoFCFortesFr> Form;
};

}  // namespace

TEST_F(CamposBoleto, CodigoDoBanco) {
  SoOPrimeiro();
  // The number is filled with zeros to three digits, 33 giving 033, and the digit 10 becomes X.
  const struct {
    int Numero, Digito;
    const char* Texto;
  } Casos[] = {{237, 2, "237-2"}, {33, 7, "033-7"}, {1, 9, "001-9"}, {33, 10, "033-X"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    // A layout of the test's own: the Bradesco rules under another number.
    Boleto.Banco.BancoClass().Numero = C.Numero;
    Boleto.Banco.BancoClass().Digito = C.Digito;
    EXPECT_EQ(Texto(lPadrao, "txtNumeroBanco2"), C.Texto);
    EXPECT_EQ(Form->Rotulo("txtNumeroBanco3").Texto, C.Texto);
  }
}

// A bank digit above 9 is printed as "X".
TEST_F(CamposBoleto, CodigoDoBancoUniprime) {
  Boleto.Banco.AtribuiTipoCobranca(cobUniprime);
  SoOPrimeiro();
  EXPECT_EQ(Texto(lPadrao, "txtNumeroBanco2"), "099-X");
}

TEST_F(CamposBoleto, RotuloDoDocumentoDoPagador) {
  SoOPrimeiro();
  // The third row separates the two rules: 14 bare digits marked as a person read CNPJ in the
  // receipt that goes by length and CPF in those that go by Pessoa. The last row shows that
  // letters in a CNPJ are printed in capitals.
  const struct {
    const char* Documento;
    TVEZuPessoa Pessoa;
    const char* Comprovante;  // rlmPagador5: by the length of the text
    const char* Detalhado;    // the detailed and service receipts: by Pessoa
  } Casos[] = {
      {"11.444.777/0001-61", pJuridica, "José da Silva - CNPJ: 11.444.777/0001-61", "José da Silva  CNPJ: 11.444.777/0001-61"},
      {"12345678909", pFisica, "José da Silva - CPF: 123.456.789-09", "José da Silva  CPF: 123.456.789-09"},
      {"11444777000161", pFisica, "José da Silva - CNPJ: 11.444.777/0001-61", "José da Silva  CPF: 11.444.777/0001-61"},
      {"12abc34501de35", pJuridica, "José da Silva - CNPJ: 12.ABC.345/01DE-35", "José da Silva  CNPJ: 12.ABC.345/01DE-35"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Documento);
    Titulo(0).Sacado.CNPJCPF = C.Documento;
    Titulo(0).Sacado.Pessoa = C.Pessoa;
    const std::string Pagador5 = Texto(lPadraoEntrega2, "rlmPagador5");
    // Compares the first line alone. Without a line break, find returns npos and substr keeps the
    // whole text.
    EXPECT_EQ(Pagador5.substr(0, Pagador5.find('\n')), C.Comprovante);
    EXPECT_EQ(Texto(lFaturaDetal, "txtNomePagadorRecPagDet"), C.Detalhado);
    EXPECT_EQ(Texto(lPrestaServicos, "txtNomeSacadoTopServicos"), C.Detalhado);
  }
}

TEST_F(CamposBoleto, CaixasDoCipSoParaBradesco) {
  // The choice goes by the exact bank type, not by the name: cobBancoAthenaBradesco keeps the
  // boxes hidden.
  const struct {
    TVEZuTipoCobranca Tipo;
    bool Visivel;
  } Casos[] = {{cobBradesco, true}, {cobBradescoSICOOB, true}, {cobItau, false}, {cobBancoAthenaBradesco, false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    Boleto.Banco.AtribuiTipoCobranca(C.Tipo);
    Boleto.Banco.CIP = "123";
    // Nothing is printed here: building the form already settles the visibility and the text, so
    // CIP has to be set before it. The text is filled in even where the box is hidden.
    TVEZuBoletoFCFortesFr Fr(FC);
    for (const char* N : {"1", "2", "3", "4"})
      for (const std::string P : {"rlCIP", "lblCIP", "txtCIP"}) {
        SCOPED_TRACE(P + N);
        EXPECT_EQ(Fr.Controle<Rel::TObjeto>(P + N).Visivel, C.Visivel);
      }
    EXPECT_EQ(Fr.Rotulo("txtCIP4").Texto, "123");
  }
}

TEST_F(CamposBoleto, ParcelasDoCarne) {
  SoOPrimeiro();
  Titulo(0).Parcela = 3;
  Titulo(0).TotalParcelas = 12;
  EXPECT_EQ(Texto(lCarne, "txtParcela"), "003 /");
  EXPECT_EQ(Form->Rotulo("txtTotPar").Texto, "012");
  EXPECT_EQ(Texto(lTermica80mm, "lTertxtParcela"), "003 /");
  EXPECT_EQ(Form->Rotulo("lTertxtTotPar").Texto, "012");
}

TEST_F(CamposBoleto, CarteiraComModalidadeDoBanco1NoReciboTopo) {
  SoOPrimeiro();
  // The variation is added for bank number 1 alone and with two digits, so "017" gives 06/17. A
  // blank one adds no slash.
  const struct {
    int Numero;
    const char* Modalidade;
    const char* Carteira;
  } Casos[] = {{1, "19", "06/19"}, {1, "017", "06/17"}, {1, " ", "06"}, {237, "19", "06"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Numero) + " " + C.Modalidade);
    Boleto.Banco.BancoClass().Numero = C.Numero;
    Boleto.Cedente.Modalidade = C.Modalidade;
    EXPECT_EQ(Texto(lReciboTopo, "txtCarteiraRecTop1"), C.Carteira);
  }
}

TEST_F(CamposBoleto, FonteDoEnderecoDoCedenteNoReciboDetalhado) {
  SoOPrimeiro();
  // "Rua " + name + " 100   CEP: 01310-100,  Centro, SAO PAULO SP" around a name of N characters.
  const std::string Fixo = "Rua  100   CEP: 01310-100,  Centro, SAO PAULO SP";
  // The font drops from 9 to 8 between 73 and 74 characters. The fixed part has 48, so the street
  // name gets 25 or 26 letters.
  const struct {
    size_t Tamanho;
    double Fonte;
  } Casos[] = {{73, 9}, {74, 8}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tamanho);
    Boleto.Cedente.Logradouro = "Rua " + std::string(C.Tamanho - Utf8::Tamanho(Fixo), 'x');
    const Rel::TRotulo& End = Imprime(lFaturaDetal).Rotulo("txtEndCedenteRecPagDet");
    // Confirms that the printed text really has the intended length, without which the font check
    // would not test the limit.
    EXPECT_EQ(Utf8::Tamanho(End.Texto), C.Tamanho);
    EXPECT_EQ(End.Fonte.Tamanho, C.Fonte);
  }
}

TEST_F(CamposBoleto, InstrucoesDoLayoutServicos) {
  SoOPrimeiro();
  Titulo(0).Instrucao1 = "06";
  // Instructions follow the title's own message, one per line, and the Instrucao2 not yet filled
  // in adds no empty line.
  EXPECT_EQ(Texto(lPrestaServicos, "txtInstrucoesServicos"), "Não receber após 30 dias\n06");
  Titulo(0).Instrucao2 = "44";
  EXPECT_EQ(Texto(lPrestaServicos, "txtInstrucoesServicos"), "Não receber após 30 dias\n06\n44");
}

TEST_F(CamposBoleto, MensagensPadraoSoQuandoPedidas) {
  SoOPrimeiro();
  Titulo(0).DiasDeProtesto = 5;
  Titulo(0).DataProtesto = Titulo(0).Vencimento() + 5;
  Boleto.ImprimirMensagemPadrao = true;
  EXPECT_EQ(Texto(lPadrao, "txtInstrucoes2"),
            "Não receber após 30 dias\nProtestar em 5 dias corridos após o vencimento");
  EXPECT_EQ(Form->Rotulo("txtInstrucoes3").Texto, Form->Rotulo("txtInstrucoes2").Texto);
  // Printing again without the flag gives back the title's message alone, so the first print did
  // not store the standard text in the title.
  Boleto.ImprimirMensagemPadrao = false;
  EXPECT_EQ(Texto(lPadrao, "txtInstrucoes2"), "Não receber após 30 dias");
}

TEST_F(CamposBoleto, CedenteComCnpjAlfanumerico) {
  SoOPrimeiro();
  Boleto.Cedente.TipoInscricao = pJuridica;
  Boleto.Cedente.AtribuiCNPJCPF("12abc34501de35");
  const std::string Cedente5 = Texto(lPadraoEntrega2, "rlmCedente5");
  EXPECT_EQ(Cedente5.substr(0, Cedente5.find('\n')),
            Boleto.Cedente.Nome + " - CNPJ: 12.ABC.345/01DE-35");
}

TEST_F(CamposBoleto, SacadorAvalista) {
  SoOPrimeiro();
  // Without a guarantor the controls stay empty, with no stray label or separator.
  EXPECT_EQ(Texto(lCarne, "mmNomeSacadorAval4"), "");
  EXPECT_EQ(Texto(lCarneA5, "txtBenefeciario2CA5"), "");
  EXPECT_EQ(Form->Rotulo("txtLogradouro2CA5").Texto, "");
  TVEZuSacadoAvalista& A = Titulo(0).Sacado.SacadoAvalista;
  A.Pessoa = pJuridica;
  A.NomeAvalista = "Fomento SA";
  A.CNPJCPF = "11444777000161";
  A.Logradouro = "Rua B";
  A.Numero = "2";
  A.Bairro = "Sé";
  A.Cidade = "Santos";
  A.UF = "SP";
  A.CEP = "11000-000";
  // The carnê puts everything on one line, while the A5 layout divides the same text between a
  // name control and an address control. The double blanks are part of the expected text.
  EXPECT_EQ(Texto(lCarne, "mmNomeSacadorAval4"),
            "Fomento SA - CNPJ:  11.444.777/0001-61 Rua B 2  - Sé, Santos / SP - 11000-000");
  EXPECT_EQ(Texto(lCarneA5, "txtBenefeciario2CA5"), "Fomento SA - CNPJ:  11.444.777/0001-61");
  EXPECT_EQ(Form->Rotulo("txtLogradouro2CA5").Texto, "Rua B 2  - Sé, Santos / SP - 11000-000");
}

TEST_F(CamposBoleto, VersoDaFaturaDetalhada) {
  SoOPrimeiro();
  Boleto.Cedente.FantasiaCedente = "Flores";
  for (bool Verso : {false, true}) {
    SCOPED_TRACE(Verso);
    Titulo(0).Verso = Verso;
    FC.LayOut = lFaturaDetal;
    TVEZuBoletoFCFortesFr Fr(FC);
    EXPECT_EQ(Fr.LayoutFaturaDetal.Prepara().QuantidadePaginas(), Verso ? 2 : 1);
    // The labels below belong to the back page, which is printed only with Verso on.
    if (!Verso) continue;
    EXPECT_EQ(Fr.Rotulo("txtDestinatarioNome").Texto, "José da Silva");
    EXPECT_EQ(Fr.Rotulo("txtDestinatarioCidade").Texto, "São Paulo SP");
    EXPECT_EQ(Fr.Rotulo("txtRemententeNome").Texto, "Flores  (11) 3333-4444");
    EXPECT_EQ(Fr.Rotulo("txtEmpNome").Texto, "Flores");
  }
}

TEST_F(CamposBoleto, DataNaoDefinidaImprimeVazia) {
  SoOPrimeiro();
  // Zero stands for a date that was not set. The receipt layout leaves both dates blank, but the
  // standard one prints the current date as the processing date.
  Titulo(0).DataDocumento = 0;
  Titulo(0).DataProcessamento = 0;
  EXPECT_EQ(Texto(lReciboTopo, "txtDataDocumentoRecTop1"), "");
  EXPECT_EQ(Form->Rotulo("txtDataProcessamentoRecTop1").Texto, "");
  EXPECT_EQ(Texto(lPadrao, "txtDataDocumento2"), "");
  EXPECT_EQ(Form->Rotulo("txtDataProcessamento2").Texto, FormataData(Now()));
}

TEST_F(CamposBoleto, MargensDoReciboTopoSaoAsDoProjeto) {
  FC.AtribuiMargemEsquerda(9);
  FC.AtribuiMargemSuperior(8);
  // This layout keeps its own margins of 4 and 5 whatever FC says, while the carnê layouts take
  // the 9 and 8 set above.
  EXPECT_EQ(Imprime(lReciboTopo).BoletoReciboTopo.Margens.Esquerda, 4);
  EXPECT_EQ(Form->BoletoReciboTopo.Margens.Superior, 5);
  EXPECT_EQ(Imprime(lCarne).BoletoCarne.Margens.Esquerda, 9);
  EXPECT_EQ(Form->BoletoCarne.Margens.Superior, 8);
  EXPECT_EQ(Imprime(lCarneA5).LayoutCarneA5.Margens.Esquerda, 9);
}

TEST_F(CamposBoleto, ValorDoPix) {
  SoOPrimeiro();
  Titulo(0).AtribuiValorDocumento(Currency::DeTexto("1234.50"));
  EXPECT_EQ(Texto(lPadraoPIX, "txtValorPix"), "R$ 1.234,50");
  // The test gives the title no PIX code, and the label stays hidden although the value is
  // printed.
  EXPECT_FALSE(Form->Rotulo("lblCopiaeCola").Visivel);
}
