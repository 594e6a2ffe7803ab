#pragma once
// The settings of the NFS-e component: the common sections plus the
// municipality (whose IBGE code selects provider and layout version from the
// municipality table), the emitter with its web-service credentials, the
// NFS-e folders and the queries chained after sending and cancelling, in the
// section "NFSe". Setting the municipality is when the component creates
// its provider.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "fiscal/core/DFeConfiguracoes.h"
#include "fiscal/core/TabelaServicos.h"
#include "nfse/core/ConfigProvedor.h"
#include "nfse/tables/VEZuNFSeXConversao.h"

namespace NFSe {

struct TDadosEmitente {
  std::string NomeFantasia, InscricaoEstadual, Endereco, Numero, CEP, Bairro, Complemento,
      Municipio, UF, CodigoMunicipio, Telefone, Email;

  void Assign(const TDadosEmitente& Origem) { *this = Origem; }
};

struct TEmitenteConfNFSe {
  std::string CNPJ, InscMun, RazSocial, WSUser;
  // Secrets: kept in the settings file only encrypted.
  std::string WSSenha, WSFraseSecr, WSChaveAcesso, WSChaveAutoriz;
  TDadosEmitente DadosEmitente;

  void Assign(const TEmitenteConfNFSe& Origem) { *this = Origem; }
};

// What the configuration asks of its component; the component fills it.
struct TLigacaoComponenteNFSe {
  // Creates the provider of the city just loaded; answers its general
  // configuration, none when there is no provider.
  std::function<const TConfigGeral*()> CriaProvedor;
  // Hands the TabServicosExt setting to the current provider.
  std::function<void(bool)> PassaTabServicosExt;
};

class TConfiguracoesNFSe;

// The refusal of a municipality whose row of the municipality table lacks
// what its provider needs: the reason, then the key, its section and the
// table file where an installation sets it.
[[noreturn]] void RecusaMunicipio(const std::string& Motivo, const std::string& Chave,
                                  const std::string& Secao, const std::string& Arquivo);

class TGeralConfNFSe : public TGeralConf {
public:
  explicit TGeralConfNFSe(TConfiguracoesNFSe& Configuracoes);

  int32_t CodigoMunicipio() const { return FCodigoMunicipio; }
  // Any code but 0 loads the city (CarregaMunicipio).
  void AtribuiCodigoMunicipio(int32_t Valor);
  TnfseProvedor Provedor = TnfseProvedor::proNenhum;
  TVersaoNFSe Versao = TVersaoNFSe::ve100;
  // As the municipality table writes them.
  const std::string& xProvedor() const { return FxProvedor; }
  const std::string& xMunicipio() const { return FxMunicipio; }
  const std::string& xUF() const { return FxUF; }
  std::string CNPJPrefeitura;
  bool ConsultaLoteAposEnvio = true;
  bool ConsultaAposCancelar = true;
  TEmitenteConfNFSe Emitente;
  bool MontarPathSchema = true;  // schema folder by provider and version
  // The provider's, once created.
  TLayout Layout() const { return FLayout; }
  TLayoutNFSe LayoutNFSe = TLayoutNFSe::lnfsProvedor;
  TAssinaturas Assinaturas = TAssinaturas::taConfigProvedor;
  // The loaded municipality table.
  const TTabelaServicos& PIniParams() const { return FPIniParams; }
  // The provider's, once created.
  const TVEZuNFSeXAutenticacao& Autenticacao() const { return FAutenticacao; }
  const TVEZuNFSeXServicosDispobilizados& ServicosDisponibilizados() const {
    return FServicosDisponibilizados;
  }

  // Reads the city's section of the municipality table and has the
  // component create its provider. Raises EVEZuDFeException for a city
  // without a provider or a version under the provider layout (naming the
  // key and the table file, RecusaMunicipio), and for a code that names no
  // provider; the code, names and version stay as read. Nothing without a
  // component.
  void CarregaMunicipio();

  // After the common keys; the city is read by the configuration, last.
  void GravaNoIni(TIniFile& Ini) const override;
  void LeDoIni(const TIniFile& Ini) override;

private:
  TConfiguracoesNFSe& FNFSe;
  int32_t FCodigoMunicipio = 0;
  std::string FxProvedor, FxMunicipio, FxUF;
  TLayout FLayout = TLayout::loABRASF;
  TTabelaServicos FPIniParams;
  TVEZuNFSeXAutenticacao FAutenticacao;
  TVEZuNFSeXServicosDispobilizados FServicosDisponibilizados;
};

class TArquivosConfNFSe : public TArquivosConf {
public:
  explicit TArquivosConfNFSe(TConfiguracoesNFSe& Configuracoes);

  bool EmissaoPathNFSe = false;  // folders dated by the emission, else by today
  std::string PathGer;  // used where a folder below is empty
  std::string PathRPS, PathNFSe, PathCan;
  bool NomeLongoNFSe = false;
  bool TabServicosExt() const { return FTabServicosExt; }
  // Passed on to the current provider.
  void AtribuiTabServicosExt(bool Valor);
  // Empty: "TabServicos.ini" in the program's folder.
  std::string IniTabServicos() const;
  void AtribuiIniTabServicos(const std::string& Valor) { FIniTabServicos = Valor; }

  // The folders of the RPS, notes, cancellations and events, created when
  // missing: the specific folder with its literal, else the one built from
  // PathGer with the literal "NFSe" followed by the kind's own name.
  std::string PastaRps(TDateTime Data, const std::string& CNPJ, const std::string& IE);
  std::string PastaNotas(TDateTime Data, const std::string& CNPJ, const std::string& IE);
  std::string PastaCancelamentos(TDateTime Data, const std::string& CNPJ, const std::string& IE);
  std::string PastaEventos(TDateTime Data, const std::string& CNPJ, const std::string& IE);

  void GravaNoIni(TIniFile& Ini) const override;
  void LeDoIni(const TIniFile& Ini) override;

private:
  std::string Pasta(const std::string& Especifica, const std::string& Nome, TDateTime Data,
                    const std::string& CNPJ, const std::string& IE);

  TConfiguracoesNFSe& FNFSe;
  bool FTabServicosExt = false;
  std::string FIniTabServicos;
};

class TConfiguracoesNFSe : public TConfiguracoes {
public:
  explicit TConfiguracoesNFSe(TVEZuDFe* Dono);

  TGeralConfNFSe& Geral() const { return static_cast<TGeralConfNFSe&>(TConfiguracoes::Geral()); }
  TArquivosConfNFSe& Arquivos() const {
    return static_cast<TArquivosConfNFSe&>(TConfiguracoes::Arquivos());
  }

  TLigacaoComponenteNFSe Componente;

  // The city is read last, once the common keys (the table's file) and the
  // file's own layout are in force.
  void LeDoIni(const TIniFile& Ini) override;

protected:
  std::unique_ptr<TGeralConf> CriaGeral() override;
  std::unique_ptr<TWebServicesConf> CriaWebServices() override;
  std::unique_ptr<TArquivosConf> CriaArquivos() override;
};

}  // namespace NFSe
