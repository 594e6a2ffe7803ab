// The invalidation printout: its texts, the footer's credit, the fonts and
// the PDF read back.
#include "fiscal/nfe/impressao/NFeDAInutRLRetrato.h"

#include <gtest/gtest.h>

#include "fiscal/nfe/InutNFe.h"
#include "tests/fiscal/nfe/impressao/ImpressaoNFe.h"

namespace {

// Fills the answer to an invalidation request by hand, so the printout is tested without calling
// the web service. The forms and the printer both read this same request from Componente.
class InutilizacaoRL : public ImpressaoNFe {
protected:
  void SetUp() override {
    ImpressaoNFe::SetUp();
    TRetInutNFe& Ret = Componente.PedidoInutilizacao().RetInutNFe;
    Ret.tpAmb = taHomologacao;
    Ret.cStat = 102;
    Ret.xMotivo = "Inutilizacao de numero homologado";
    Ret.xJust = "Falha no sistema emissor durante a numeracao";
    Ret.cUF = 35;
    Ret.ano = 24;
    Ret.mod = 55;
    Ret.serie = 1;
    Ret.nNFIni = 10;
    Ret.nNFFin = 15;
    // Day and time are added into one TDateTime, which the protocol label shows as 18/03/2024
    // 08:05:09.
    Ret.dhRecbto = EncodeDate(2024, 3, 18) + EncodeTime(8, 5, 9, 0);
    Ret.nProt = "135240000000777";
  }
  const TinutNFe& Inutilizacao() { return Componente.PedidoInutilizacao(); }
};

}  // namespace

// Compares the labels after Prepara, first without a note and then with one, which is the source
// of the issuer's data.
TEST_F(InutilizacaoRL, TextosDaInutilizacao) {
  TfrmNFeDAInutRLRetrato Form(DANFE, Inutilizacao(), nullptr);
  Form.RLNFeInut.Prepara();
  // Some labels join several fields: nNFIni 10 and nNFFin 15 become "10 a 15", and cStat 102 is
  // put before xMotivo with a dash. The issuer's name is empty because the form got no note.
  const std::pair<const char*, const char*> Esperados[] = {
      {"rllOrgao", "35"},
      {"rllTipoAmbiente", "HOMOLOGAÇÃO - SEM VALOR FISCAL"},
      {"rllAno", "24"},
      {"rllModelo", "55"},
      {"rllSerie", "1"},
      {"rllNumeracao", "10 a 15"},
      {"rllStatus", "102 - Inutilizacao de numero homologado"},
      {"rllProtocolo", "135240000000777 18/03/2024 08:05:09"},
      {"rllJustificativa", "Falha no sistema emissor durante a numeracao"},
      {"rllRazaoEmitente", ""},
  };
  for (const auto& [Nome, Texto] : Esperados) EXPECT_EQ(Form.Rotulo(Nome).Texto, Texto) << Nome;
  EXPECT_EQ(Form.RLNFeInut.Titulo, "Inutilização");
  // rfind from position 0 finds the prefix only at the very start, so 0 means "starts with". The
  // rest is the time of printing, which differs on each run.
  EXPECT_EQ(Form.Rotulo("rllDataHoraImpressao").Texto.rfind("DATA E HORA DA IMPRESSÃO: ", 0), 0u);
  EXPECT_FALSE(Form.Banda("rlb_02_Emitente").Visivel);

  const NotaFiscal& Nota = CarregaNota(12);
  TfrmNFeDAInutRLRetrato ComNota(DANFE, Inutilizacao(), &Nota.NFe);
  ComNota.RLNFeInut.Prepara();
  EXPECT_EQ(ComNota.Rotulo("rllRazaoEmitente").Texto, "EMPRESA EMITENTE LTDA");
  EXPECT_EQ(ComNota.Rotulo("rllEnderecoEmitente").Texto, "RUA DAS FLORES, 100");
  EXPECT_EQ(ComNota.Rotulo("rllCEPEmitente").Texto, "01001-000");
  // The issuer's labels are filled from the note, yet their band stays hidden, just as without a
  // note.
  EXPECT_FALSE(ComNota.Banda("rlb_02_Emitente").Visivel);
}

// The credit is the trimmed system name and the user, joined by " - " only when both are present;
// with neither, the default SistemaPadrao is printed.
TEST_F(InutilizacaoRL, CreditoDoRodape) {
  const struct {
    const char *Sistema, *Usuario, *Credito;
  } Casos[] = {
      {"  Kovra ERP ", "JOSE", "Kovra ERP - JOSE"},
      {"Kovra ERP", "", "Kovra ERP"},
      {"", "JOSE", "JOSE"},
      {"", "", TVEZuDFeReport::SistemaPadrao},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Sistema) + "|" + C.Usuario);
    DANFE.Sistema = C.Sistema;
    DANFE.Usuario = C.Usuario;
    TfrmNFeDAInutRLRetrato Form(DANFE, Inutilizacao(), nullptr);
    Form.RLNFeInut.Prepara();
    EXPECT_EQ(Form.Rotulo("rllblSistema").Texto, C.Credito);
  }
}

// Reducao is the number of points Prepara takes off the font size: a label built at 8 points would
// end at 7 in Courier New and stay at 8 in the other two.
TEST_F(InutilizacaoRL, FontesDoComponente) {
  const struct {
    TNomeFonte Nome;
    const char* Familia;
    double Reducao;
  } Casos[] = {{nfTimesNewRoman, "Times New Roman", 0}, {nfArial, "Arial", 0}, {nfCourierNew, "Courier New", 1}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Familia);
    DANFE.Fonte.Nome = C.Nome;
    TfrmNFeDAInutRLRetrato Form(DANFE, Inutilizacao(), nullptr);
    // The sizes are read before Prepara, which changes them; read afterwards, they would hide the
    // reduction.
    const double Numeracao = Form.Rotulo("rllNumeracao").Fonte.Tamanho;
    const double Justificativa = Form.Rotulo("rllJustificativa").Fonte.Tamanho;
    Form.RLNFeInut.Prepara();
    EXPECT_EQ(Form.Rotulo("rllNumeracao").Fonte.Nome, C.Familia);
    EXPECT_EQ(Form.Rotulo("rllNumeracao").Fonte.Tamanho, Numeracao - C.Reducao);
    EXPECT_EQ(Form.Rotulo("rllJustificativa").Fonte.Tamanho, Justificativa - C.Reducao);
  }
}

// Prints the same invalidation twice: without a note the PDF has no title or keywords, and with
// one both are made from the note's data.
TEST_F(InutilizacaoRL, PdfComESemNota) {
  DANFE.ConfiguraSaida("", Arquivo("inut.pdf"), 1);
  DANFE.EmiteInutilizacao();
  EXPECT_EQ(DANFE.ArquivoPDF(), Arquivo("inut.pdf"));
  auto Info = InfoPdf(Arquivo("inut.pdf"));
  EXPECT_EQ(Campo(Info, "Pages"), "1");
  EXPECT_EQ(Campo(Info, "Title"), "");
  EXPECT_EQ(Campo(Info, "Keywords"), "");
  const std::string Texto = TextoPdf(Arquivo("inut.pdf"));
  for (const char* Esperado : {"INUTILIZAÇÃO DE NUMERAÇÃO DA NF-E", "10 a 15",
                               "102 - Inutilizacao de numero homologado", "135240000000777 18/03/2024 08:05:09",
                               "Falha no sistema emissor durante a numeracao", "DATA E HORA DA IMPRESSÃO:"})
    EXPECT_NE(Texto.find(Esperado), std::string::npos) << Esperado << "\n" << Texto;
  // The hidden issuer band must leave no trace on the page; the search is case-sensitive, so
  // "emissor" in the justification does not disturb it.
  EXPECT_EQ(Texto.find("EMITENTE"), std::string::npos);

  const NotaFiscal& Nota = CarregaNota(12);
  DANFE.ConfiguraSaida("", Arquivo("inut-nota.pdf"), 1);
  DANFE.ImprimirINUTILIZACAOPDF(&Nota.NFe);
  Info = InfoPdf(Arquivo("inut-nota.pdf"));
  // The number 12 is padded to nine digits in groups of three, 000.000.012.
  EXPECT_EQ(Campo(Info, "Title"), "Inutilização - Nota fiscal nº 000.000.012");
  EXPECT_EQ(Campo(Info, "Keywords"),
            "Número:000.000.012; Data de emissão: 15/03/2024; Destinatário: CLIENTE & CIA LTDA; "
            "CNPJ: 11444777000161");
}
