/*
 * Resolves the client's settings against a compiled table of defaults. LeIniCliente without a
 * default and LeIniClienteInteiro look the key up in the table and hand the result to the file
 * read, so a key missing from the file takes the table's value. The helpers for mail, password,
 * RPS folders and filters add their own interpretation on top. Nothing is cached here, so each
 * call goes back to the file.
 */
#include "Lib/core/ArquivoIniCliente.h"

#include <cstdio>

#include "Lib/core/KvAmbiente.h"
#include "platform/base/Texto.h"
#include "platform/crypto/Segredos.h"
#include "platform/os/IniFile.h"

namespace {

// One row of the defaults. Numbers are kept as text too, and LeIniClienteInteiro converts them
// when it needs them.
struct TChaveIni {
  const char* Secao;
  const char* Chave;
  const char* Padrao;
};

// Every key of the client program with a fixed default.
constexpr TChaveIni Chaves[] = {
    {"Server", "IpServer", ""},
    {"Server", "NomeServer", ""},
    {"Server", "PortaServer", "211"},
    {"Atualização", "Path", ""},
    {"Client", "EmpresaSelecionada", ""},
    {"Client", "EnvioEmailOutLook", "N"},
    {"Client", "ExtensaoRelatorio", "TXT"},
    {"Client", "CaixaSelecionado", ""},
    {"Client", "SerieNota", "0"},
    {"Client", "ConfigPedido", "0"},
    {"Client", "ConfigOrcamento", "0"},
    {"Client", "PkVendedor", "0"},
    {"Client", "DirExportaPedido", ""},
    {"Client", "DirIntegracaoVendasRemota", ""},
    {"Client", "DirExportacaoProdutos", ""},
    {"Client", "ArqCertDigital", ""},
    {"Client", "CertificadoComCapicom", "N"},
    {"Client", "NotificadoVencCert", ""},
    // PEM file of the chain the authorities' servers must reach; empty: the system's CAs.
    {"Client", "ArquivoCA", ""},
    // The IBPT tables' archive: its https address (empty: no download) and
    // the PEM file of the CAs its server must reach (empty: the system's).
    {"IBPT", "EnderecoDownload", ""},
    {"IBPT", "ArquivoCA", ""},
    {"Login", "Usuario", ""},
    {"Login", "Senha", ""},
    {"eMail", "EnviaEMailDireto", "N"},
    {"eMail", "ContasSemResposta", ""},
    {"eMail", "EmailSuporte", ""},
    {"NF-e", "GravaXMLTemp", "N"},
    // The installation's texts of the electronic fiscal documents.
    {"DFe", "CreditoSistema", ""},
    {"DFe", "CreditoSistemaTexto", ""},
    {"DFe", "CreditoSistemaHtml", ""},
    {"DFe", "SufixoRemetente", ""},
    {"DFe", "EnderecoPortalNFe", "https://www.nfe.fazenda.gov.br/portal"},
    {"DFe", "EnderecoPortalMDFe", "https://dfe-portal.svrs.rs.gov.br/MDFe"},
    {"DFe", "ResponsavelTecnicoCNPJ", ""},
    {"DFe", "ResponsavelTecnicoContato", ""},
    {"DFe", "ResponsavelTecnicoEmail", ""},
    {"DFe", "ResponsavelTecnicoFone", ""},
    // The federal revenue's CNPJ query site, without a final "/".
    {"ConsultaCNPJ", "Url", "https://solucoes.receita.fazenda.gov.br"},
    {"Diretorios", "SPEDFiscal", ""},
    {"CRM", "FormaConhecimento", "0"},
    {"CRM", "CanalContato", "0"},
    {"CRM", "TipoEvento", "0"},
    {"CRM", "PrioridadeExecucao", "0"},
    {"CRM", "StatusEventoCRM", "0"},
};

// The path is asked of the environment at every call, so a changed path takes effect with the next
// read or write.
TIniFile Arquivo() { return TIniFile(KvAmbiente().CaminhoArquivoIni()); }

}  // namespace

std::string PadraoIniCliente(const std::string& Secao, const std::string& Chave) {
  // The section must match exactly, but the key ignores case: "Server" with "portaserver" gives
  // "211", while "server" with "PortaServer" gives an empty string.
  for (const TChaveIni& C : Chaves)
    if (Secao == C.Secao && Utf8::IguaisSemCaixa(Chave, C.Chave)) return C.Padrao;
  return {};
}

// Bypasses the table: the caller's default applies even to a key that has a row there.
std::string LeIniCliente(const std::string& Secao, const std::string& Chave, const std::string& Padrao) {
  return Arquivo().ReadString(Secao, Chave, Padrao);
}

std::string LeIniCliente(const std::string& Secao, const std::string& Chave) {
  return LeIniCliente(Secao, Chave, PadraoIniCliente(Secao, Chave));
}

int LeIniClienteInteiro(const std::string& Secao, const std::string& Chave) {
  const std::string Padrao = PadraoIniCliente(Secao, Chave);
  // The table's default must be empty or start with a number, since std::stoi throws on other
  // text. PortaServer falls back to 211, EmpresaSelecionada (empty) to 0.
  return Arquivo().ReadInteger(Secao, Chave, Padrao.empty() ? 0 : std::stoi(Padrao));
}

// The table is not consulted, so a key without a row can be written as well, as the server's
// fingerprint is.
void GravaIniCliente(const std::string& Secao, const std::string& Chave, const std::string& Valor) {
  TIniFile Ini = Arquivo();
  Ini.WriteString(Secao, Chave, Valor);
}

std::string LeTextoDFe(const std::string& Chave) { return LeIniCliente("DFe", Chave); }

// A lower-case "s" counts as yes. A missing key takes the table's "N" and so gives false.
bool EnviaEmailDiretoIni() { return Utf8::Maiusculas(LeIniCliente("eMail", "EnviaEMailDireto")) == "S"; }

std::string LeSenhaLogin() {
  const std::string Guardada = LeIniCliente("Login", "Senha");
  // Leaves before the key file is opened, so a station without a stored password does not need
  // one.
  if (Guardada.empty()) return {};
  return LeSegredo(Guardada, TChaveSegredos::Abre(ArquivoChaveSegredos()));
}

std::string PastaRps(bool Envio, int CodigoEmpresa) {
  const std::string Base = Envio ? "EnvioRPS" : "RetornoRPS";
  char Codigo[16];
  // Pads to at least four digits: company 7 reads "EnvioRPS_0007", company 12345 reads
  // "EnvioRPS_12345". Sixteen bytes hold any 32-bit int with its sign.
  std::snprintf(Codigo, sizeof Codigo, "%04d", CodigoEmpresa);
  const std::string DaEmpresa = LeIniCliente("Diretorios", Base + "_" + Codigo);
  // A company key that is present but empty also falls back to the common one. Neither has a row
  // in the table, so the result is empty when both are missing.
  return DaEmpresa.empty() ? LeIniCliente("Diretorios", Base) : DaEmpresa;
}

int LeFiltroEmpresa(const std::string& NomeFiltro, const std::string& Chave) {
  return Arquivo().ReadInteger(KvAmbiente().NomeFiltroEmpresa(NomeFiltro), Chave, 0);
}

// Must build the section name just as LeFiltroEmpresa does, through NomeFiltroEmpresa, or the
// saved value would not be found again.
void GravaFiltroEmpresa(const std::string& NomeFiltro, const std::string& Chave, int Valor) {
  TIniFile Ini = Arquivo();
  Ini.WriteInteger(KvAmbiente().NomeFiltroEmpresa(NomeFiltro), Chave, Valor);
}
