// kovra-dbadmin create|upgrade [--senha-admin-arquivo ARQUIVO] CAMINHO
// kovra-dbadmin demonstracao CAMINHO: the demonstration data (a product code
// mask and a few products), added where missing.
// kovra-dbadmin certificado ARQUIVO_INI: the server's TLS certificate and key
// beside its settings file, made when there are none; shows its fingerprint.
// kovra-dbadmin segredo [--ini ARQUIVO] SECAO CHAVE: the value, read from
// standard input, written encrypted into the settings file
// (ServerKovraEmpresarial.ini of the current folder unless named).
// kovra-dbadmin senha USUARIO CAMINHO: the user's new password, typed twice
// (without echo on a terminal), kept as its salted hash.
// kovra-dbadmin senha-limpeza [--ini ARQUIVO]: the purge password, read from
// standard input, kept in the settings file as its salted hash.
#include <functional>
#include <iostream>
#include <string>

#include "platform/crypto/CertificadoServidor.h"
#include "platform/crypto/LibCriptografia.h"
#include "platform/db/ErroBanco.h"
#include "platform/base/Texto.h"
#include "server/core/ConfiguracaoServidor.h"
#include "server/core/SenhaUsuario.h"
#include "server/dbadmin/AdministraBanco.h"
#include "server/dbadmin/DadosDemonstracao.h"
#include "server/dbadmin/SegredoIni.h"
#include "server/dbadmin/SenhaAdministrador.h"

namespace {

int Certificado(const std::string& ArquivoIni) {
  try {
    const TArquivosTls Arquivos = ArquivosTlsServidor(ArquivoIni);
    if (GaranteCertificadoServidor(ArquivoIni))
      std::cout << "Certificado do servidor criado: " << Arquivos.Certificado.string() << '\n';
    std::cout << "Impressão digital SHA-256 do certificado: " << ImpressaoDigitalArquivo(Arquivos.Certificado) << '\n';
  } catch (const ECriptografia& E) {
    std::cerr << E.what() << '\n';
    return 1;
  }
  return 0;
}

int Segredo(int argc, char** argv) {
  std::string ArquivoIni = "ServerKovraEmpresarial.ini";
  int Primeiro = 2;
  if (argc == 6 && std::string(argv[2]) == "--ini") {
    ArquivoIni = argv[3];
    Primeiro = 4;
  }
  if (argc != Primeiro + 2) {
    std::cerr << "Uso: kovra-dbadmin segredo [--ini ARQUIVO] SECAO CHAVE (o valor pela entrada padrão)\n";
    return 2;
  }
  try {
    GravaSegredoIni(ArquivoIni, argv[Primeiro], argv[Primeiro + 1], LeSegredoDaEntrada());
  } catch (const std::runtime_error& E) {
    std::cerr << E.what() << '\n';
    return 1;
  }
  std::cout << "Segredo gravado em " << ArquivoIni << ".\n";
  return 0;
}

// The work on a database, its refusal printed: 0 done, 1 refused.
int TrabalhoNoBanco(const std::function<void()>& Trabalho) {
  try {
    Trabalho();
  } catch (const EAdministraBanco& E) {
    std::cerr << E.what() << '\n';
    return 1;
  } catch (const EKvErroBanco& E) {
    std::cerr << E.what() << '\n';
    return 1;
  }
  return 0;
}

int Demonstracao(const std::string& Caminho) {
  if (TrabalhoNoBanco([&] { CarregaDadosDemonstracao(Caminho); }) != 0) return 1;
  std::cout << "Dados de demonstração em " << Caminho << ".\n";
  return 0;
}

int SenhaLimpeza(int argc, char** argv) {
  std::string ArquivoIni = "ServerKovraEmpresarial.ini";
  if (argc == 4 && std::string(argv[2]) == "--ini") ArquivoIni = argv[3];
  else if (argc != 2) {
    std::cerr << "Uso: kovra-dbadmin senha-limpeza [--ini ARQUIVO] (a senha pela entrada padrão)\n";
    return 2;
  }
  const std::string Senha = LeSegredoDaEntrada();
  if (Utf8::Apara(Senha).empty()) {
    std::cerr << "A senha de limpeza não pode ser vazia.\n";
    return 1;
  }
  GravaHashSenhaFixa(ArquivoIni, HashSenhaUsuario(Senha));
  std::cout << "Senha de limpeza gravada em " << ArquivoIni << ".\n";
  return 0;
}

int SenhaUsuario(const std::string& Usuario, const std::string& Caminho) {
  if (TrabalhoNoBanco([&] { GravaSenhaUsuario(Caminho, Usuario, LeNovaSenhaUsuario()); }) != 0) return 1;
  std::cout << "Senha do usuário " << Usuario << " gravada em " << Caminho << ".\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string(argv[1]) == "segredo") return Segredo(argc, argv);
  if (argc >= 2 && std::string(argv[1]) == "senha-limpeza") return SenhaLimpeza(argc, argv);
  const std::string Acao = argc >= 3 ? argv[1] : "";
  if (Acao == "certificado" && argc == 3) return Certificado(argv[2]);
  if (Acao == "demonstracao" && argc == 3) return Demonstracao(argv[2]);
  if (Acao == "senha" && argc == 4) return SenhaUsuario(argv[2], argv[3]);
  std::string ArquivoSenha;
  if (argc == 5 && std::string(argv[2]) == "--senha-admin-arquivo") ArquivoSenha = argv[3];
  if ((Acao != "create" && Acao != "upgrade") || (argc != 3 && ArquivoSenha.empty()) || argc > 5) {
    std::cerr << "Uso: kovra-dbadmin create|upgrade [--senha-admin-arquivo ARQUIVO] CAMINHO\n"
                 "     kovra-dbadmin demonstracao CAMINHO\n"
                 "     kovra-dbadmin certificado ARQUIVO_INI\n"
                 "     kovra-dbadmin segredo [--ini ARQUIVO] SECAO CHAVE\n"
                 "     kovra-dbadmin senha USUARIO CAMINHO\n"
                 "     kovra-dbadmin senha-limpeza [--ini ARQUIVO]\n";
    return 2;
  }
  const std::string Caminho = argv[argc - 1];
  try {
    if (Acao == "create") {
      // Asked before the work, so that a refusal leaves nothing behind.
      const std::string Senha = LeSenhaAdministrador(ArquivoSenha);
      CriaBancoDados(Caminho, [&] { return Senha; });
      std::cout << "Banco de dados criado: " << Caminho << " (versão " << ScriptsDoEsquema().back().Versao
                << ").\n";
    } else {
      const int Versao = AtualizaBancoDados(Caminho, [&] { return LeSenhaAdministrador(ArquivoSenha); });
      std::cout << "Banco de dados " << Caminho << " na versão " << Versao << ".\n";
    }
  } catch (const EAdministraBanco& E) {
    std::cerr << E.what() << '\n';
    return 1;
  } catch (const EKvErroBanco& E) {
    std::cerr << E.what() << '\n';
    return 1;
  } catch (const EArquivoIniServidor& E) {
    std::cerr << E.what() << '\n';
    return 1;
  } catch (const ECriptografia& E) {
    std::cerr << E.what() << '\n';
    return 1;
  }
  return 0;
}
