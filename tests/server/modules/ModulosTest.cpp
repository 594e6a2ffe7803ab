// Every statement of every module definition prepares on a fresh database.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/base/Texto.h"
#include "platform/db/ErroBanco.h"
#include "platform/os/Programa.h"
#include "server/core/ConfiguracaoServidor.h"
#include "server/core/ModuloGenerico.h"
#include "server/core/RDMKovraEmpresarial.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

TEST(Modulos, TodosOsComandosPreparam) {
  TBancoTeste B(BancoModelo());
  // Data modules with databases of their own (postal codes, reference
  // tables) read their sections: here they name the same new database.
  const std::string Ini = PastaDoPrograma() + "ServerKovraEmpresarial.ini";
  std::ofstream(Ini) << "[Server]\n[Correio]\nServerName=" << BancoModelo() << "\n[Tabelas]\nServerName="
                     << BancoModelo() << "\n";
  DefineArquivoIniServidor("ServerKovraEmpresarial.ini");
  for (const DefinicaoModulo* D : CatalogoModulos().Definicoes()) {
    SCOPED_TRACE(D->Classe);
    TModuloGenerico Modulo(*D);
    Modulo.AtribuiBancoPadrao(&B.Banco);
    try {
      Modulo.PreparaComandos();
    } catch (const EKvErroBanco& E) {
      ADD_FAILURE() << E.what();
    }
  }
  std::remove(Ini.c_str());
}

// The rows a client edits and saves through a query's statements are read in
// a snapshot; a select that writes (the next number of a portfolio's slips,
// a layout's copy) and a read-only query are not.
TEST(Modulos, LeituraInstantaneaDosRegistrosQueSeGravam) {
  const struct {
    const char *Classe, *Provedor;
    bool Instantanea;
  } Casos[] = {{"TRDMCadEmpresas", "dspCadEmpresas", true},
               {"TRDMCadBoletos", "dspCadBoletos", true},
               {"TRDMCadBoletos", "dspProxNumBoleto", false},
               {"TRDMCadBoletos", "dspDadosCarteira", false},
               {"TRDMCadConfiguracaoFormularios", "dspCopiaConfigFormularios", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Classe) + "." + C.Provedor);
    const DefinicaoModulo* D = CatalogoModulos().Procura(C.Classe);
    ASSERT_NE(D, nullptr);
    TModuloGenerico Modulo(*D);
    EXPECT_EQ(Modulo.ProviderByName(C.Provedor).LeituraInstantanea, C.Instantanea);
  }
}

TEST(Modulos, CadaDefinicaoTemSuaPropriedade) {
  for (const DefinicaoModulo* D : CatalogoModulos().Definicoes()) {
    bool Achou = false;
    for (const TPropriedadeModulo& P : PropriedadesModulos()) Achou = Achou || D->Classe == P.Classe;
    EXPECT_TRUE(Achou) << D->Classe;
  }
  EXPECT_EQ(PropriedadesModulos().size(), 225u);
}

// The tables a module's update statements write that one database user
// alone writes are that module's user's: the grants and the definitions agree.
void ConfereUsuarioDasTabelas(const DefinicaoModulo& Modulo, TUsuarioBanco Usuario) {
  for (const DefinicaoAtualizacao& A : Modulo.Atualizacoes) {
    const TDonoTabela Dono = DonoDaTabela(Utf8::Maiusculas(A.Tabela));
    EXPECT_NE(Dono.Escrita, TEscritaTabela::Nenhum) << Modulo.Classe << " " << A.Tabela;
    if (Dono.Escrita == TEscritaTabela::SoUm) {
      EXPECT_EQ(NomeUsuarioBanco(Dono.Usuario), std::string(NomeUsuarioBanco(Usuario))) << Modulo.Classe << " " << A.Tabela;
    }
  }
  for (const DefinicaoModulo& D : Modulo.DataModules) ConfereUsuarioDasTabelas(D, Usuario);
}

TEST(Modulos, TabelasDeUmSoUsuarioSoNosSeusModulos) {
  for (const DefinicaoModulo* D : CatalogoModulos().Definicoes()) ConfereUsuarioDasTabelas(*D, D->UsuarioBanco);
}

}  // namespace
