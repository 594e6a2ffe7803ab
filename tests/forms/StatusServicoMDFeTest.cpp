// The MDF-e service status asked through the operations form, over HTTPS to
// a local fake authority that requires the test CA's client certificate,
// with the company's settings and the workstation's certificate.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Lib/core/ArquivoIniCliente.h"
#include "forms/fiscal/OperacoesDFe.h"
#include "platform/crypto/Segredos.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/ServicoFalso.h"
#include "tests/forms/SessaoTelas.h"

namespace {

const char* const CaminhoStatusMDFe = "/ws/MDFeStatusServico/MDFeStatusServico.asmx";

TRespostaFalsa RespostaStatusMDFe(int cStat) {
  return {200,
          "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
          "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><mdfeStatusServicoMDFResult "
          "xmlns=\"http://www.portalfiscal.inf.br/mdfe/wsdl/MDFeStatusServico\"><retConsStatServMDFe versao=\"3.00\" "
          "xmlns=\"http://www.portalfiscal.inf.br/mdfe\"><tpAmb>2</tpAmb><verAplic>SP20240710</verAplic><cStat>" +
              std::to_string(cStat) +
              "</cStat><xMotivo>Servico em Operacao</xMotivo><cUF>35</cUF>"
              "<dhRecbto>2026-12-17T10:15:42-03:00</dhRecbto><tMed>2</tMed><xObs>Sem pendencias</xObs>"
              "</retConsStatServMDFe></mdfeStatusServicoMDFResult></soap:Body></soap:Envelope>"};
}

class StatusServicoMDFe : public ::testing::Test {
protected:
  void SetUp() override {
    Pasta = std::filesystem::temp_directory_path() / ("kv_status_mdfe_" + std::to_string(getpid()));
    std::filesystem::create_directories(Pasta / "esquemas");
    std::filesystem::create_directory_symlink(std::string(KV_ESQUEMAS_DFE) + "/MDFe", Pasta / "esquemas" / "MDF-e");
    const TChaveSegredos Chave = TChaveSegredos::Abre(ArquivoChaveSegredos());
    Sessao.Executa({"update EMPRESAS set FK_ESTADOS = 35 where PK = 1",
                    "update or insert into CONFIGURACAOCOMUM (PK, DIRETORIOSCHEMAS) values (1, '" +
                        (Pasta / "esquemas").string() + "') matching (PK)",
                    "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, DIRETORIOMDFEARQUIVOSXML,"
                    " AMBIENTEPRODUCAONFE, SENHACERTIFICADODIGITAL) values (1, 1, '" +
                        (Pasta / "xml").string() + "', 'N', '" + GravaSegredo(TCertificadosTeste::Senha, Chave) +
                        "') matching (FK_EMPRESAS)"});
    GravaIniCliente("Client", "ArqCertDigital", CertificadosTeste().ClientePfx().string());
    GravaIniCliente("Client", "ArquivoCA", CertificadosTeste().CA().string());
    const TCertificadosTeste& T = CertificadosTeste();
    Autoridade = std::make_unique<TServicoFalso>(
        TServicoFalso::TTls{T.ServidorCertificado().string(), T.ServidorChave().string(), T.CA().string()});
    Form.MDFe.Configuracoes().Arquivos().AtribuiIniServicos((Pasta / "servicos.ini").string());
    Form.cdsEmpresa.Reabre();
  }
  void TearDown() override { std::filesystem::remove_all(Pasta); }

  void ApontaServico(const std::string& Base) {
    std::ofstream(Pasta / "servicos.ini") << "[MDFe_SP_H]\nUsar=MDFe_SVRS_H\n[MDFe_SVRS_H]\nMDFeStatusServico_3.00="
                                          << Base << CaminhoStatusMDFe << "\n";
  }

  std::filesystem::path Pasta;
  TSessaoTelas Sessao;
  std::unique_ptr<TServicoFalso> Autoridade;
  TForm Dono{nullptr};
  TOperacoesDFe Form{&Dono};
};

}  // namespace

TEST_F(StatusServicoMDFe, EmOperacaoRelataAsLinhas) {
  Autoridade->Responde("POST", CaminhoStatusMDFe, "", RespostaStatusMDFe(107));
  ApontaServico(Autoridade->Url(""));
  EXPECT_TRUE(Form.ConsultaStatusServicoMDFe(false));
  EXPECT_EQ("Ambiente.........: Homologação\rVersão Aplicativo: SP20240710\r"
            "Status...........: 107 - Servico em Operacao\rRecebimento......: 17/12/2026 10:15:42\r"
            "Observação.......: Sem pendencias",
            Form.mmDFe->Text());
  EXPECT_FALSE(Autoridade->UltimaRecebida().CertificadoCliente.empty());
}

TEST_F(StatusServicoMDFe, FalhaDeComunicacaoDeixaOLog) {
  const std::string Fechado = Autoridade->Url("");
  Autoridade.reset();
  ApontaServico(Fechado);
  Form.mmDFe->SetText("antes");
  EXPECT_FALSE(Form.ConsultaStatusServicoMDFe(false));
  EXPECT_EQ("antes", Form.mmDFe->Text());
}
