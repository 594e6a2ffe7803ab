/*
 * Drives a service-invoice exchange from the component's side: it chooses the provider for the
 * configured municipality, fills the response object that carries a request's input, lets the
 * provider run and then queries or prints. The provider works on the same response objects in
 * FWebService, so Emite and ConsultaDFePorNSU clear theirs and set its input before the call. A
 * provider must have been created first; without one those methods raise. The link to the DANFSe
 * is a pair of plain pointers kept in step on both sides, with no ownership.
 */
#include "nfse/core/VEZuNFSeX.h"

#include <algorithm>
#include <cctype>

#include "nfse/core/NFSeException.h"
#include "nfse/core/RegistroProvedores.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Documentos.h"
#include "platform/base/InteiroEstrito.h"
#include "platform/crypto/Resumo.h"

namespace NFSe {

// The component.

TVEZuNFSeX::TVEZuNFSeX(const TRegistroProvedores* Registro)
    : FRegistro(Registro ? Registro : &RegistroProvedoresPrograma()) {
  // Some municipalities answer a query of a period with all its notes in
  // one answer, without pages: a large provider's month, some 50,000 notes
  // of about 4 kB each, comes to some 200 MB.
  SSL().TamanhoMaximoResposta = size_t{256} << 20;
  TLigacaoComponenteNFSe& Ligacao = Configuracoes().Componente;
  Ligacao.CriaProvedor = [this]() -> const TConfigGeral* {
    CriaProvedor();
    if (!FProvider) return nullptr;
    try {
      FProvider->ConfereTabelaMunicipio();
    } catch (const std::exception&) {
      FProvider.reset();  // a refused municipality leaves no provider
      throw;
    }
    // Points into the provider, so it is valid only until FProvider is replaced or released.
    return &FProvider->PegaConfigGeral();
  };
  Ligacao.PassaTabServicosExt = [this](bool Valor) {
    if (FProvider) FProvider->PegaConfigGeral().TabServicosExt = Valor;
  };
}

TVEZuNFSeX::~TVEZuNFSeX() {
  // Unlinked first, so the printout does not keep a pointer to a destroyed component; the provider
  // goes while the members it refers to still exist.
  AtribuiDANFSE(nullptr);
  FNotasFiscais.Clear();
  FProvider.reset();
}

// Configuracoes() casts to TConfiguracoesNFSe without a check, so the object made here must be of
// that type.
std::unique_ptr<TConfiguracoes> TVEZuNFSeX::CriaConfiguracoes() {
  return std::make_unique<TConfiguracoesNFSe>(this);
}

// Moving a printout from component A to B clears A's pointer and unlinks B's former printout, so
// no printout is left linked to two components.
void TVEZuNFSeX::AtribuiDANFSE(TVEZuNFSeXDANFSeClass* Valor) {
  if (Valor == FDANFSE) return;
  if (FDANFSE && FDANFSE->FVEZuNFSe == this) FDANFSE->FVEZuNFSe = nullptr;
  FDANFSE = Valor;
  if (!Valor) return;
  if (Valor->FVEZuNFSe && Valor->FVEZuNFSe != this) Valor->FVEZuNFSe->FDANFSE = nullptr;
  Valor->FVEZuNFSe = this;
}

void TVEZuNFSeX::AtribuiStatus(int Novo) {
  if (Novo == FStatus) return;
  FStatus = Novo;
  if (OnStatusChange) OnStatusChange();
}

void TVEZuNFSeX::SinalizaEmail(bool Enviando) {
  AtribuiStatus(Enviando ? StatusEmail : StatusOcioso);
}

void TVEZuNFSeX::CarregaTabelaServicos() { CarregaIniServicos(true); }

void TVEZuNFSeX::CriaProvedor() {
  // Released before the choice, so a failed selection leaves no provider instead of the former
  // one.
  FProvider.reset();
  FProvider = TVEZuNFSeXProviderManager::SelecionaProvedor(*this, *FRegistro);
  if (!FProvider) return;
  FProvider->PegaConfigGeral().TabServicosExt = Configuracoes().Arquivos().TabServicosExt();
}

IVEZuNFSeXProvider& TVEZuNFSeX::ProvedorSelecionado() const {
  if (!FProvider) throw EVEZuNFSeException("Nenhum provedor selecionado");
  return *FProvider;
}

void TVEZuNFSeX::Espere(uint32_t Milissegundos) {
  Espera(std::chrono::milliseconds(Milissegundos));
}

void TVEZuNFSeX::Emite(const std::string& NumeroLote, TModoEnvioNFSe ModoEnvio, bool Imprimir) {
  IVEZuNFSeXProvider& Provedor = ProvedorSelecionado();
  TNFSeEmiteResponse& Emissao = FWebService.Emite;
  Emissao.Limpa();
  Emissao.NumeroLote = NumeroLote;
  Emissao.ModoEnvio = ModoEnvio;
  // The provider replaces envAutomatico in the response by its configured mode, hence the tests
  // below read Emissao.ModoEnvio and not the argument.
  Provedor.Emite();

  TConfiguracoesNFSe& Conf = Configuracoes();
  const TConfigGeral& Geral = Provedor.PegaConfigGeral();
  const TWebServicesConf& WebServices = Conf.WebServices();
  if (Conf.Geral().ConsultaLoteAposEnvio &&
      Emissao.ModoEnvio == TModoEnvioNFSe::envLoteAssincrono &&
      (!Emissao.Protocolo.empty() || !Emissao.NumeroLote.empty())) {
    bool Consultou = false;
    if (Geral.ConsultaSitLote) {
      TNFSeConsultaSituacaoResponse& Situacao = FWebService.ConsultaSituacao;
      Situacao.Limpa();
      Situacao.Protocolo = Emissao.Protocolo;
      Situacao.NumeroLote = Emissao.NumeroLote;
      Espere(WebServices.AguardarConsultaRet);
      Consultou = true;
      int64_t Lida = 0;
      // Stops at a status of 3 or more or when the tries run out. An unreadable status counts as 0
      // and is asked again: "2" goes on, "4" ends the loop.
      for (int Tentativa = 0; Tentativa < WebServices.Tentativas() && Lida < 3; ++Tentativa) {
        Provedor.ConsultaSituacao();
        Lida = TentaLeInteiroEstrito(Situacao.Situacao).value_or(0);
        Espere(std::max<uint32_t>(WebServices.IntervaloTentativas(), 1000));
      }
    }
    if (Geral.ConsultaLote) {
      TNFSeConsultaLoteRpsResponse& Lote = FWebService.ConsultaLoteRps;
      Lote.Limpa();
      Lote.Protocolo = Emissao.Protocolo;
      if (Provedor.PegaConfigMsgDados().UsarNumLoteConsLote) Lote.NumeroLote = Emissao.NumeroLote;
      // The first wait happens once, here or before the status queries.
      if (!Consultou) Espere(WebServices.AguardarConsultaRet);
      Provedor.ConsultaLoteRps();
    }
  }

  if (!FDANFSE) return;
  ExecutaComStatus(*this, StatusImprimindo, StatusOcioso, [&] {
    for (size_t I = 0; I < FNotasFiscais.Count(); ++I) {
      TNotaFiscal& Nota = FNotasFiscais.PegaItem(I);
      // SalvaArquivoNFSe of the provider sets NFSeRecebida; notes without that mark are skipped.
      if (Imprimir && Nota.NFSeRecebida) Nota.Imprime();
    }
  });
}

void TVEZuNFSeX::ConsultaDFePorNSU(int32_t NSU) {
  IVEZuNFSeXProvider& Provedor = ProvedorSelecionado();
  TNFSeConsultarDFeResponse& Resposta = FWebService.ConsultarDFe;
  Resposta.Limpa();
  Resposta.NSU = NSU;
  Resposta.ChaveNFSe.clear();
  Provedor.ConsultaDFe();
}

std::string TVEZuNFSeX::MontaLinkNFSe(const std::string& NumeroNFSe,
                                      const std::string& CodigoVerificacao,
                                      const std::string& ChaveAcesso,
                                      const std::string& ValorServico) {
  IVEZuNFSeXProvider& Provedor = ProvedorSelecionado();
  TConfiguracoesNFSe& Conf = Configuracoes();
  TLinkNFSeParam Param;
  // Turns the environment codes 1 and 2 into 0 and 1.
  Param.Ambiente = Conf.WebServices().AmbienteCodigo() - 1;
  Param.ProLinkURL = Provedor.PegaConfigWebServices().Producao.LinkURL;
  Param.HomLinkURL = Provedor.PegaConfigWebServices().Homologacao.LinkURL;
  Param.NumNFSe = NumeroNFSe;
  Param.CodVerif = CodigoVerificacao;
  Param.ChaveAcesso = ChaveAcesso;
  Param.ValorServico = ValorServico;
  Param.Cnpj = Conf.Geral().Emitente.CNPJ;
  Param.InscMun = Conf.Geral().Emitente.InscMun;
  Param.xMunicipio = Conf.Geral().xMunicipio();
  // The first loaded note makes the link; without notes an empty one stands in.
  if (FNotasFiscais.Count() > 0) return FNotasFiscais.PegaItem(0).NFSe.MontaLink(&Param);
  const TNFSe Temporaria;
  return Temporaria.MontaLink(&Param);
}

std::string TVEZuNFSeX::CalculaHashAutenticacao(const std::string& Texto) {
  // Only bytes 33 to 126 of the text are taken, so spaces and accented letters drop out, as in "a
  // b" giving "ab"; the key is appended unfiltered.
  std::string Dados;
  for (unsigned char C : Texto)
    if (C >= 33 && C <= 126) Dados += static_cast<char>(C);
  Dados += Configuracoes().Geral().Emitente.WSChaveAcesso;
  if (Dados.empty()) throw EVEZuNFSeException("Stream vazio");
  const std::string Resumo = CalculaResumo(Utf8ParaWindows1252(Dados), dgstSHA512);
  static const char Hexa[] = "0123456789abcdef";
  std::string Resultado;
  for (unsigned char B : Resumo) {
    // High half first: byte 0x3A gives "3a", and the 64 bytes give 128 digits.
    Resultado += Hexa[B >> 4];
    Resultado += Hexa[B & 15];
  }
  return Resultado;
}

std::string TVEZuNFSeX::MontaIdentificadorNota(const TNFSe* NFSe) {
  if (!NFSe) throw EVEZuNFSeException("Não foi informado o objeto TNFSe para gerar a chave!");
  // A note without a number yet is named by its RPS number and series.
  const bool ComNFSe = !NFSe->Numero.empty();
  const std::string& Numero = ComNFSe ? NFSe->Numero : NFSe->IdentificacaoRps.Numero;
  const std::string& Serie = ComNFSe ? NFSe->SeriePrestacao : NFSe->IdentificacaoRps.Serie;
  TConfiguracoesNFSe& Conf = Configuracoes();
  if (Conf.Geral().Provedor == TnfseProvedor::proPadraoNacional) {
    const std::string Id = SomenteDigitos(NFSe->infNFSe.ID);
    if (!Id.empty()) return Id;
  }
  // A number that is not a plain integer goes into the long name as 0.
  if (Conf.Arquivos().NomeLongoNFSe)
    return MontaIdentificadorNFSe(Conf.WebServices().UFCodigo(), NFSe->DataEmissao,
                                  SomenteDigitos(NFSe->Prestador.IdentificacaoPrestador.CpfCnpj),
                                  56, TentaLeInteiroEstrito(Numero).value_or(0));
  // Keeps letters and digits only: number "12" with series "A-1" gives "12A1".
  std::string Identificador;
  for (unsigned char C : Numero + Serie)
    if (std::isalnum(C)) Identificador += static_cast<char>(C);
  return Identificador;
}

}  // namespace NFSe
