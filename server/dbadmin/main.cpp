// kovra-dbadmin [--ini ARQUIVO] create|upgrade [--senha-admin-arquivo ARQUIVO] CAMINHO
// CAMINHO: a local file or a server's database ("host[/porta]:caminho"). On
// a server, create also makes the server's database users, their passwords
// kept encrypted in the settings file.
// kovra-dbadmin [--ini ARQUIVO] usuarios-servidor CAMINHO: that step alone,
// again (the passwords kept in the settings file are set again).
// kovra-dbadmin [--ini ARQUIVO] demonstracao CAMINHO: the demonstration data
// (a product code mask and a few products), added where missing.
// kovra-dbadmin certificado ARQUIVO_INI: the server's TLS certificate and key
// beside its settings file, made when there are none; shows its fingerprint.
// kovra-dbadmin [--ini ARQUIVO] certificado-demonstracao CAMINHO INI_CLIENTE:
// the demonstration company's self-signed NF-e test certificate beside the
// client's settings, which name it; its random password kept encrypted in
// the database under the key beside the server's settings (made once).
// kovra-dbadmin segredo [--ini ARQUIVO] SECAO CHAVE: the value, read from
// standard input, written encrypted into the settings file.
// kovra-dbadmin [--ini ARQUIVO] senha USUARIO CAMINHO: the user's new
// password, typed twice (without echo on a terminal), kept as its salted hash.
// kovra-dbadmin senha-limpeza [--ini ARQUIVO]: the purge password, read from
// standard input, kept in the settings file as its salted hash.
// The settings file is ServerKovraEmpresarial.ini of the current folder
// unless --ini names one; the database login is read as the server reads it
// (LoginBanco.ini beside the settings file).
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/crypto/CertificadoServidor.h"
#include "platform/crypto/LibCriptografia.h"
#include "platform/db/DataBase.h"
#include "platform/db/ErroBanco.h"
#include "platform/os/IniFile.h"
#include "server/core/ConfiguracaoServidor.h"
#include "server/core/SenhaUsuario.h"
#include "server/dbadmin/AdministraBanco.h"
#include "server/dbadmin/CertificadoDemonstracao.h"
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

// "--ini ARQUIVO" after the action too: the settings file named.
std::vector<std::string> TiraIni(std::string& ArquivoIni, std::vector<std::string> Argumentos) {
  if (Argumentos.size() >= 3 && Argumentos[1] == "--ini") {
    ArquivoIni = Argumentos[2];
    Argumentos.erase(Argumentos.begin() + 1, Argumentos.begin() + 3);
  }
  return Argumentos;
}

int Segredo(std::string ArquivoIni, const std::vector<std::string>& Todos) {
  const std::vector<std::string> Argumentos = TiraIni(ArquivoIni, Todos);
  if (Argumentos.size() != 3) {
    std::cerr << "Uso: kovra-dbadmin segredo [--ini ARQUIVO] SECAO CHAVE (o valor pela entrada padrão)\n";
    return 2;
  }
  try {
    GravaSegredoIni(ArquivoIni, Argumentos[1], Argumentos[2], LeSegredoDaEntrada());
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
  } catch (const EArquivoIniServidor& E) {
    std::cerr << E.what() << '\n';
    return 1;
  } catch (const ECriptografia& E) {
    std::cerr << E.what() << '\n';
    return 1;
  } catch (const EIniFileException& E) {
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

int CertificadoDemonstracao(const std::string& Caminho, const std::string& ArquivoIni, const std::string& IniCliente) {
  bool Feito = false;
  if (TrabalhoNoBanco([&] { Feito = GaranteCertificadoDemonstracao(Caminho, ArquivoIni, IniCliente); }) != 0) return 1;
  const std::string Arquivo = ArquivoCertificadoDemonstracao(IniCliente).string();
  std::cout << (Feito ? "Certificado de demonstração criado: " : "Certificado de demonstração: ") << Arquivo
            << " (a senha cifrada na configuração de faturamento).\n";
  return 0;
}

int SenhaLimpeza(std::string ArquivoIni, const std::vector<std::string>& Todos) {
  if (TiraIni(ArquivoIni, Todos).size() != 1) {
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

int UsuariosServidor(const std::string& Caminho, const std::string& ArquivoIni) {
  if (!EhBancoEmServidor(Caminho)) {
    std::cerr << "O banco de dados " << Caminho << " não está num servidor.\n";
    return 1;
  }
  std::vector<std::string> Feito;
  if (TrabalhoNoBanco([&] { Feito = CriaUsuariosServidor(Caminho, ArquivoIni); }) != 0) return 1;
  for (const std::string& Linha : Feito) std::cout << Linha << '\n';
  return 0;
}

int SenhaUsuario(const std::string& Usuario, const std::string& Caminho) {
  if (TrabalhoNoBanco([&] { GravaSenhaUsuario(Caminho, Usuario, LeNovaSenhaUsuario()); }) != 0) return 1;
  std::cout << "Senha do usuário " << Usuario << " gravada em " << Caminho << ".\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> Argumentos(argv + 1, argv + argc);
  std::string ArquivoIni = "ServerKovraEmpresarial.ini";
  // The settings' option before the action, as the server takes it; segredo
  // and senha-limpeza take it after theirs too.
  if (Argumentos.size() >= 2 && Argumentos[0] == "--ini") {
    ArquivoIni = Argumentos[1];
    Argumentos.erase(Argumentos.begin(), Argumentos.begin() + 2);
  }
  DefineArquivoIniServidor(std::filesystem::absolute(ArquivoIni).string());
  const size_t N = Argumentos.size();
  const std::string Acao = N >= 1 ? Argumentos[0] : "";
  if (Acao == "segredo") return Segredo(ArquivoIni, Argumentos);
  if (Acao == "senha-limpeza") return SenhaLimpeza(ArquivoIni, Argumentos);
  if (Acao == "certificado" && N == 2) return Certificado(Argumentos[1]);
  if (Acao == "demonstracao" && N == 2) return Demonstracao(Argumentos[1]);
  if (Acao == "certificado-demonstracao" && N == 3)
    return CertificadoDemonstracao(Argumentos[1], ArquivoIni, Argumentos[2]);
  if (Acao == "usuarios-servidor" && N == 2) return UsuariosServidor(Argumentos[1], ArquivoIni);
  if (Acao == "senha" && N == 3) return SenhaUsuario(Argumentos[1], Argumentos[2]);
  std::string ArquivoSenha;
  if (N == 4 && Argumentos[1] == "--senha-admin-arquivo") ArquivoSenha = Argumentos[2];
  if ((Acao != "create" && Acao != "upgrade") || (N != 2 && ArquivoSenha.empty()) || N > 4) {
    std::cerr << "Uso: kovra-dbadmin [--ini ARQUIVO] create|upgrade [--senha-admin-arquivo ARQUIVO] CAMINHO\n"
                 "     kovra-dbadmin [--ini ARQUIVO] usuarios-servidor CAMINHO\n"
                 "     kovra-dbadmin [--ini ARQUIVO] demonstracao CAMINHO\n"
                 "     kovra-dbadmin certificado ARQUIVO_INI\n"
                 "     kovra-dbadmin [--ini ARQUIVO] certificado-demonstracao CAMINHO INI_CLIENTE\n"
                 "     kovra-dbadmin segredo [--ini ARQUIVO] SECAO CHAVE\n"
                 "     kovra-dbadmin [--ini ARQUIVO] senha USUARIO CAMINHO\n"
                 "     kovra-dbadmin senha-limpeza [--ini ARQUIVO]\n"
                 "CAMINHO: um arquivo local ou host[/porta]:caminho de um servidor Firebird\n";
    return 2;
  }
  const std::string Caminho = Argumentos.back();
  try {
    if (Acao == "create") {
      // Asked before the work, so that a refusal leaves nothing behind.
      const std::string Senha = LeSenhaAdministrador(ArquivoSenha);
      CriaBancoDados(Caminho, [&] { return Senha; });
      std::cout << "Banco de dados criado: " << Caminho << " (versão " << ScriptsDoEsquema().back().Versao
                << ").\n";
      if (EhBancoEmServidor(Caminho))
        for (const std::string& Linha : CriaUsuariosServidor(Caminho, ArquivoIni)) std::cout << Linha << '\n';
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
  } catch (const EIniFileException& E) {
    std::cerr << E.what() << '\n';
    return 1;
  }
  return 0;
}
