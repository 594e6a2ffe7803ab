/*
 * Turns a municipality code into a provider, a layout version and the provider's capabilities, and
 * moves these settings to and from the ini section named by SessaoIni. Loading reads the common
 * sections first and the municipality last, since the lookup depends on the layout and the table
 * file just read. The lookup takes the city's row from the services table, settles provider and
 * version, then calls back through Componente to create the provider and copies what it offers.
 * The folder methods for each kind of document share one builder, Pasta.
 */
#include "nfse/core/ConfiguracoesNFSe.h"

#include <array>
#include <filesystem>
#include <string_view>
#include <utility>

#include "fiscal/core/DFe.h"
#include "fiscal/core/DFeException.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/RecursosNFSe.h"
#include "platform/base/Erros.h"
#include "platform/os/IniFile.h"
#include "platform/os/Programa.h"

namespace NFSe {

namespace {

// The municipality table built into the program.
class TWebServicesConfNFSe : public TWebServicesConf {
public:
  using TWebServicesConf::TWebServicesConf;

  // NomeRecursoServicos is read at each call; the constructor of TConfiguracoesNFSe sets it.
  std::string LeRecursoServicos() const override {
    return std::string(RecursoNFSe(NomeRecursoServicos));
  }
};

// The order matters: CamposDoEmitente pairs these keys with their fields by index, so swapping two
// would store one secret under the other's key.
const char* const ChavesSegredos[] = {"Emitente.WSSenha", "Emitente.WSFraseSecr",
                                      "Emitente.WSChaveAcesso", "Emitente.WSChaveAutoriz"};

// The emitter's texts by key, in the order they are written.
template <class TEmitente>
auto CamposDoEmitente(TEmitente& E) {
  // A const emitter gives pointers to const, a mutable one gives writable pointers, so saving and
  // loading share this list. The pointers lead into E and must not outlive it.
  auto& D = E.DadosEmitente;
  // The count must equal the entries: with a larger one the last pairs would hold null pointers,
  // which both loops dereference.
  return std::array<std::pair<const char*, decltype(&E.CNPJ)>, 20>{{
      {"Emitente.CNPJ", &E.CNPJ},
      {"Emitente.InscMun", &E.InscMun},
      {"Emitente.RazSocial", &E.RazSocial},
      {"Emitente.WSUser", &E.WSUser},
      {ChavesSegredos[0], &E.WSSenha},
      {ChavesSegredos[1], &E.WSFraseSecr},
      {ChavesSegredos[2], &E.WSChaveAcesso},
      {ChavesSegredos[3], &E.WSChaveAutoriz},
      {"Emitente.Dados.NomeFantasia", &D.NomeFantasia},
      {"Emitente.Dados.InscricaoEstadual", &D.InscricaoEstadual},
      {"Emitente.Dados.Endereco", &D.Endereco},
      {"Emitente.Dados.Numero", &D.Numero},
      {"Emitente.Dados.CEP", &D.CEP},
      {"Emitente.Dados.Bairro", &D.Bairro},
      {"Emitente.Dados.Complemento", &D.Complemento},
      {"Emitente.Dados.Municipio", &D.Municipio},
      {"Emitente.Dados.UF", &D.UF},
      {"Emitente.Dados.CodigoMunicipio", &D.CodigoMunicipio},
      {"Emitente.Dados.Telefone", &D.Telefone},
      {"Emitente.Dados.Email", &D.Email},
  }};
}

// The string_view makes == compare characters; two plain char pointers would compare addresses.
bool EhSegredo(const char* Chave) {
  for (const char* S : ChavesSegredos)
    if (std::string_view(S) == Chave) return true;
  return false;
}

}  // namespace

// Motivo must be a finished sentence, because the advice is appended to it. For code 1234567
// without a provider the message goes on "Informe a chave Provedor na seção [1234567] do arquivo"
// and the table's path.
void RecusaMunicipio(const std::string& Motivo, const std::string& Chave,
                     const std::string& Secao, const std::string& Arquivo) {
  throw EVEZuDFeException(Motivo + " Informe a chave " + Chave + " na seção [" + Secao +
                          "] do arquivo " + Arquivo + ".");
}

// General settings.

TGeralConfNFSe::TGeralConfNFSe(TConfiguracoesNFSe& Configuracoes)
    : TGeralConf(Configuracoes), FNFSe(Configuracoes) {}

// The code is stored first because CarregaMunicipio reads it from the field, and it stays stored
// if the load throws. Passing 0 leaves the names, provider and version of the last loaded city in
// place.
void TGeralConfNFSe::AtribuiCodigoMunicipio(int32_t Valor) {
  FCodigoMunicipio = Valor;
  if (Valor != 0) CarregaMunicipio();
}

void TGeralConfNFSe::CarregaMunicipio() {
  TVEZuDFe* Dono = FConfiguracoes.Dono();
  if (!Dono) return;
  // Has to precede the next line, which parses the Params text of the web-service settings.
  Dono->CarregaIniServicos(true);
  FPIniParams.Carrega(FConfiguracoes.WebServices().Params);

  const std::string Codigo = std::to_string(FCodigoMunicipio);
  FxMunicipio = FPIniParams.LeTexto(Codigo, "Nome");
  FxUF = FPIniParams.LeTexto(Codigo, "UF");
  FxProvedor = FPIniParams.LeTexto(Codigo, "Provedor");
  const std::string TextoVersao = FPIniParams.LeTexto(Codigo, "Versao");
  bool Ok = false;
  // A missing version counts as 1.00, but TextoVersao itself stays empty so that the check below
  // can still tell it was missing.
  Versao = ConverteTextoParaVersaoNFSe(Ok, TextoVersao.empty() ? "1.00" : TextoVersao);

  const bool PorProvedor = LayoutNFSe == TLayoutNFSe::lnfsProvedor;
  const std::string Municipio = "CodIBGE/Município: [" + Codigo + "/" + FxMunicipio + "]";
  const std::string Arquivo = FConfiguracoes.Arquivos().IniServicos();
  // A row with a name but no provider gets this precise message. A code unknown to the table has
  // no name either, so it passes here and is left to the proNenhum check.
  if (!FxMunicipio.empty() && FxProvedor.empty() && PorProvedor)
    RecusaMunicipio(Municipio + " não está associado a nenhum Provedor.", "Provedor", Codigo,
                    Arquivo);
  Provedor = ConverteNomeParaProvedorNFSe(FxProvedor);
  if (!FxProvedor.empty() && TextoVersao.empty() && PorProvedor)
    RecusaMunicipio(Municipio + " não informa a versão do provedor " + FxProvedor + ".",
                    "Versao", Codigo, Arquivo);
  // Overrides whatever the row said, so under this layout even a code absent from the table gets
  // past the next check.
  if (LayoutNFSe == TLayoutNFSe::lnfsPadraoNacionalv1) {
    FxProvedor = "PadraoNacional";
    Versao = TVersaoNFSe::ve100;
    Provedor = TnfseProvedor::proPadraoNacional;
  }
  if (Provedor == TnfseProvedor::proNenhum)
    throw EVEZuDFeException("Código do Município [" + Codigo + "] não Encontrado.");

  // The callback takes no arguments, so provider and version must be final by now. Without a
  // callback, or when it answers null, the three fields below keep their earlier values.
  const TLigacaoComponenteNFSe& Componente = FNFSe.Componente;
  if (!Componente.CriaProvedor) return;
  const TConfigGeral* DoProvedor = Componente.CriaProvedor();
  if (!DoProvedor) return;
  // These are copies, refreshed only by the next load of a city.
  FLayout = DoProvedor->Layout;
  FAutenticacao = DoProvedor->Autenticacao;
  FServicosDisponibilizados = DoProvedor->ServicosDisponibilizados;
}

void TGeralConfNFSe::GravaNoIni(TIniFile& Ini) const {
  TGeralConf::GravaNoIni(Ini);
  const std::string& S = FConfiguracoes.SessaoIni;
  Ini.WriteInteger(S, "CodigoMunicipio", FCodigoMunicipio);
  Ini.WriteString(S, "CNPJPrefeitura", CNPJPrefeitura);
  Ini.WriteBool(S, "ConsultaLoteAposEnvio", ConsultaLoteAposEnvio);
  Ini.WriteBool(S, "ConsultaAposCancelar", ConsultaAposCancelar);
  Ini.WriteBool(S, "MontarPathSchema", MontarPathSchema);
  // Enumerations are saved as ordinals, so reordering their values would change the meaning of
  // files already written.
  Ini.WriteInteger(S, "LayoutNFSe", static_cast<int>(LayoutNFSe));
  Ini.WriteInteger(S, "Assinaturas", static_cast<int>(Assinaturas));
  for (const auto& [Chave, Valor] : CamposDoEmitente(Emitente)) {
    if (EhSegredo(Chave))
      FConfiguracoes.GravaSegredoNoIni(Ini, S, Chave, *Valor);
    else
      Ini.WriteString(S, Chave, *Valor);
  }
}

// Each read passes the current value as the default, so a missing key leaves the setting alone.
// CodigoMunicipio, though written by GravaNoIni above, is read by TConfiguracoesNFSe::LeDoIni.
void TGeralConfNFSe::LeDoIni(const TIniFile& Ini) {
  TGeralConf::LeDoIni(Ini);
  const std::string& S = FConfiguracoes.SessaoIni;
  LayoutNFSe = LeEnumerado(Ini, S, "LayoutNFSe", LayoutNFSe, TLayoutNFSe::lnfsPadraoNacionalv1);
  Assinaturas = LeEnumerado(Ini, S, "Assinaturas", Assinaturas, TAssinaturas::taNaoAssinar);
  CNPJPrefeitura = Ini.ReadString(S, "CNPJPrefeitura", CNPJPrefeitura);
  ConsultaLoteAposEnvio = Ini.ReadBool(S, "ConsultaLoteAposEnvio", ConsultaLoteAposEnvio);
  ConsultaAposCancelar = Ini.ReadBool(S, "ConsultaAposCancelar", ConsultaAposCancelar);
  MontarPathSchema = Ini.ReadBool(S, "MontarPathSchema", MontarPathSchema);
  for (const auto& [Chave, Valor] : CamposDoEmitente(Emitente))
    *Valor = EhSegredo(Chave) ? FConfiguracoes.LeSegredoDoIni(Ini, S, Chave, *Valor,
                                                              TFormaAntigaSegredo::Protegido)
                              : Ini.ReadString(S, Chave, *Valor);
}

// File settings.

TArquivosConfNFSe::TArquivosConfNFSe(TConfiguracoesNFSe& Configuracoes)
    : TArquivosConf(Configuracoes), FNFSe(Configuracoes) {}

void TArquivosConfNFSe::AtribuiTabServicosExt(bool Valor) {
  FTabServicosExt = Valor;
  const TLigacaoComponenteNFSe& Componente = FNFSe.Componente;
  if (Componente.PassaTabServicosExt) Componente.PassaTabServicosExt(Valor);
}

std::string TArquivosConfNFSe::IniTabServicos() const {
  // Joined without a separator, so the program folder has to come with its trailing delimiter.
  return FIniTabServicos.empty() ? PastaDoPrograma() + "TabServicos.ini" : FIniTabServicos;
}

std::string TArquivosConfNFSe::Pasta(const std::string& Especifica, const std::string& Nome,
                                     TDateTime Data, const std::string& CNPJ,
                                     const std::string& IE) {
  // A zero date makes MontaPath fall back to today.
  const TDateTime DataPasta = EmissaoPathNFSe ? Data : 0;
  // With a specific folder, Nome goes to MontaPath as the literal; otherwise "NFSe" is the literal
  // and Nome becomes a subfolder below it, created here.
  if (!Especifica.empty()) return MontaPath(Especifica, Nome, CNPJ, IE, DataPasta, "");
  const std::string Pasta =
      ComDelimitador(MontaPath(PathGer, "NFSe", CNPJ, IE, DataPasta, "")) + Nome;
  std::error_code Erro;
  std::filesystem::create_directories(Pasta, Erro);
  // An error counts only if the folder is still not there, so one created meanwhile by another
  // process is accepted.
  if (Erro && !std::filesystem::is_directory(Pasta))
    throw EInOutError("Não foi possível criar a pasta " + Pasta + ": " + Erro.message());
  return Pasta;
}

std::string TArquivosConfNFSe::PastaRps(TDateTime Data, const std::string& CNPJ,
                                        const std::string& IE) {
  return Pasta(PathRPS, "Recibos", Data, CNPJ, IE);
}

std::string TArquivosConfNFSe::PastaNotas(TDateTime Data, const std::string& CNPJ,
                                          const std::string& IE) {
  return Pasta(PathNFSe, "Notas", Data, CNPJ, IE);
}

std::string TArquivosConfNFSe::PastaCancelamentos(TDateTime Data, const std::string& CNPJ,
                                                  const std::string& IE) {
  return Pasta(PathCan, "Can", Data, CNPJ, IE);
}

std::string TArquivosConfNFSe::PastaEventos(TDateTime Data, const std::string& CNPJ,
                                            const std::string& IE) {
  // Events have no folder setting of their own and share PathNFSe with the notes.
  return Pasta(PathNFSe, "Eventos", Data, CNPJ, IE);
}

void TArquivosConfNFSe::GravaNoIni(TIniFile& Ini) const {
  TArquivosConf::GravaNoIni(Ini);
  const std::string& S = FConfiguracoes.SessaoIni;
  Ini.WriteBool(S, "EmissaoPathNFSe", EmissaoPathNFSe);
  Ini.WriteString(S, "PathGer", PathGer);
  Ini.WriteString(S, "PathRps", PathRPS);
  Ini.WriteString(S, "PathNFSe", PathNFSe);
  Ini.WriteString(S, "PathCan", PathCan);
  Ini.WriteBool(S, "NomeLongoNFSe", NomeLongoNFSe);
  Ini.WriteBool(S, "TabServicosExt", FTabServicosExt);
}

void TArquivosConfNFSe::LeDoIni(const TIniFile& Ini) {
  TArquivosConf::LeDoIni(Ini);
  const std::string& S = FConfiguracoes.SessaoIni;
  EmissaoPathNFSe = Ini.ReadBool(S, "EmissaoPathNFSe", EmissaoPathNFSe);
  PathGer = Ini.ReadString(S, "PathGer", PathGer);
  PathRPS = Ini.ReadString(S, "PathRps", PathRPS);
  PathNFSe = Ini.ReadString(S, "PathNFSe", PathNFSe);
  PathCan = Ini.ReadString(S, "PathCan", PathCan);
  NomeLongoNFSe = Ini.ReadBool(S, "NomeLongoNFSe", NomeLongoNFSe);
  // Goes through the setter so that the current provider receives the value too.
  AtribuiTabServicosExt(Ini.ReadBool(S, "TabServicosExt", FTabServicosExt));
}

// The configuration.

TConfiguracoesNFSe::TConfiguracoesNFSe(TVEZuDFe* Dono) : TConfiguracoes(Dono) {
  SessaoIni = "NFSe";
  WebServices().NomeRecursoServicos = "VEZuNFSeXServicos";
}

void TConfiguracoesNFSe::LeDoIni(const TIniFile& Ini) {
  TConfiguracoes::LeDoIni(Ini);
  // A file without the key reloads the current city under the settings just read. A refused city
  // throws here, after the other settings have already been replaced.
  Geral().AtribuiCodigoMunicipio(
      Ini.ReadInteger(SessaoIni, "CodigoMunicipio", Geral().CodigoMunicipio()));
}

std::unique_ptr<TGeralConf> TConfiguracoesNFSe::CriaGeral() {
  // The static_cast in Geral() relies on exactly this type being created; CriaArquivos has the
  // same bond with Arquivos().
  return std::make_unique<TGeralConfNFSe>(*this);
}

std::unique_ptr<TWebServicesConf> TConfiguracoesNFSe::CriaWebServices() {
  return std::make_unique<TWebServicesConfNFSe>(*this);
}

std::unique_ptr<TArquivosConf> TConfiguracoesNFSe::CriaArquivos() {
  return std::make_unique<TArquivosConfNFSe>(*this);
}

}  // namespace NFSe
