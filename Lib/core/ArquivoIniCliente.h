#pragma once
// The client's settings file ("KovraEmpresarial.ini" in the program's folder):
// its sections and keys with their defaults, read and written one value at a
// time (the file is opened and closed for each).
#include <string>

// The value, or the key's default when it is missing. Keys of the file
// whose default is not fixed (the station's price table, folders that
// default to the user's documents) read as empty when missing: the caller
// supplies its default with the three-argument form.
std::string LeIniCliente(const std::string& Secao, const std::string& Chave);
std::string LeIniCliente(const std::string& Secao, const std::string& Chave, const std::string& Padrao);
int LeIniClienteInteiro(const std::string& Secao, const std::string& Chave);
void GravaIniCliente(const std::string& Secao, const std::string& Chave, const std::string& Valor);

// The key's default in the file's table; empty for a key it does not list.
std::string PadraoIniCliente(const std::string& Secao, const std::string& Chave);

// Section "DFe": the installation's texts of the fiscal documents
// (CreditoSistema, CreditoSistemaTexto, CreditoSistemaHtml, SufixoRemetente,
// EnderecoPortalNFe, EnderecoPortalMDFe and the four ResponsavelTecnico*);
// empty by default but the two portals' public addresses.
std::string LeTextoDFe(const std::string& Chave);

// Section "eMail", key "EnviaEMailDireto" upper-cased is "S": mail goes by
// SMTP from the program rather than through the user's mail program.
bool EnviaEmailDiretoIni();

// Section "Login", key "Senha": kept through the stored-value cipher (or
// the encrypted form of the secrets, platform/crypto/Segredos.h).
std::string LeSenhaLogin();

// Section "Diretorios": the RPS folder of a company ("EnvioRPS_" or
// "RetornoRPS_" + the code in four digits), else the key without the code.
std::string PastaRps(bool Envio, int CodigoEmpresa);

// Per-company filter sections (NomeFiltroEmpresa): "iUltimosDias" and
// "iPkSerieNF" or "iPkVendedor", 0 when missing.
int LeFiltroEmpresa(const std::string& NomeFiltro, const std::string& Chave);
void GravaFiltroEmpresa(const std::string& NomeFiltro, const std::string& Chave, int Valor);
