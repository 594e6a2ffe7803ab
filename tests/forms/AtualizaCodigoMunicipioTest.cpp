// The municipality-code update of the entities' addresses over a real
// database and postal database, driven through its controls: the codes
// found stored, one lookup per postal code, an unknown postal code and the
// addresses that have a code left as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "forms/comum/Rotinas.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverMunicipio = TDriverSemJanela;

// Addresses 901 and 902 share a postal code without a municipality, 903's
// postal code is unknown, 904 already has a code, 905 holds the blank mask.
class AtualizaCodigoMunicipio : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.ConfiguraCorreio({
        "create table CEP (CEP varchar(8), TIPO varchar(20), LOGRADOURO varchar(100), BAIRRO varchar(60),"
        " CIDADE varchar(60), IBGE integer, UF varchar(2))",
        "insert into CEP values ('01310100', 'Avenida', 'Paulista', 'Bela Vista', 'São Paulo', 3550308, 'SP')",
        "insert into CEP values ('20040020', 'Rua', 'da Assembleia', 'Centro', 'Rio de Janeiro', 3304557, 'RJ')",
        "create procedure P_PESQUISARCEP (SCEP varchar(20)) returns (STIPO varchar(20), SLOGRADOURO varchar(100),"
        " SBAIRRO varchar(60), SCIDADE varchar(60), ICODIGOIBGE integer, SUF varchar(2)) as begin"
        " for select TIPO, LOGRADOURO, BAIRRO, CIDADE, IBGE, UF from CEP where CEP = :SCEP"
        " into :STIPO, :SLOGRADOURO, :SBAIRRO, :SCIDADE, :ICODIGOIBGE, :SUF do suspend; end",
    });
    Sessao.Executa({
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (9010, 1, 9010, 'ANA', 'S')",
        Endereco(901, "01310-100", "0"),
        Endereco(902, "01310-100", "null"),
        Endereco(903, "99999-999", "0"),
        Endereco(904, "20040-020", "123"),
        Endereco(905, "     -   ", "0"),
    });
  }

  static std::string Endereco(int Pk, const char* Cep, const char* Codigo) {
    return "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, CEP, CODIGOMUNICIPIO) values (" +
           std::to_string(Pk) + ", 9010, 1, '" + Cep + "', " + Codigo + ")";
  }

  std::string Codigos() {
    std::string R;
    for (int Pk = 901; Pk <= 905; ++Pk)
      R += (R.empty() ? "" : " ") +
           Sessao.Valor("select coalesce(CODIGOMUNICIPIO, 0) from ENTIDADESENDERECOS where PK = " + std::to_string(Pk));
    return R;
  }

  long Consultas() const {
    const auto& P = Sessao.Pedidos();
    return std::count(P.begin(), P.end(), std::string("GetRecords DspCorreio"));
  }

  // The form opened from its routine, the box ticked or not, confirmed.
  void Atualiza(bool SoEmBranco) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      EXPECT_EQ(F.Caption(), "Atualiza Código Município - Entidades");
      if (SoEmBranco) DriverMunicipio::Clica(*DriverMunicipio::Procura<TControl>(F, "CBSomenteCodigoZerado"));
      Janelas.QuandoAbrir([](TCustomForm& Espera) { DriverMunicipio::Procura<TTimer>(Espera, "Timer")->Dispara(); });
      DriverMunicipio::Clica(*DriverMunicipio::Procura<TControl>(F, "BtnConfirma"));
    });
    Roteiro.Responde("OK");
    AbreRotinaNomeada("AbreAtualizaCodigoMunicipioEntidades", nullptr, 0);
    EXPECT_TRUE(Abriu);
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Processo Concluído."});
    EXPECT_EQ(Roteiro.RespostasPendentes(), 0u);
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

TEST_F(AtualizaCodigoMunicipio, SomenteEmBrancoUmaConsultaPorCep) {
  const long Antes = Consultas();
  Atualiza(true);
  EXPECT_EQ(Codigos(), "3550308 3550308 0 123 0");
  EXPECT_EQ(Consultas() - Antes, 2);
}

TEST_F(AtualizaCodigoMunicipio, TodosOsEnderecosComCep) {
  const long Antes = Consultas();
  Atualiza(false);
  EXPECT_EQ(Codigos(), "3550308 3550308 0 3304557 0");
  EXPECT_EQ(Consultas() - Antes, 3);
}
