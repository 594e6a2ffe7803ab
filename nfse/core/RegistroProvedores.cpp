#include "nfse/core/RegistroProvedores.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <set>

#include "nfse/core/VEZuNFSeX.h"

namespace NFSe {

void TRegistroProvedores::Registra(TnfseProvedor Provedor, TFabricaProvedor Fabrica) {
  FLinhas.push_back({Provedor, std::nullopt, std::move(Fabrica)});
}

void TRegistroProvedores::Registra(TnfseProvedor Provedor,
                                   std::initializer_list<TVersaoNFSe> Versoes,
                                   TFabricaProvedor Fabrica) {
  for (TVersaoNFSe Versao : Versoes) FLinhas.push_back({Provedor, Versao, Fabrica});
}

const TLinhaProvedor* TRegistroProvedores::Busca(TnfseProvedor Provedor,
                                                 TVersaoNFSe Versao) const {
  if (Provedor == TnfseProvedor::proNenhum) return nullptr;
  const TLinhaProvedor* TodasVersoes = nullptr;
  for (const TLinhaProvedor& Linha : FLinhas) {
    if (Linha.Provedor != Provedor) continue;
    if (Linha.Versao == Versao) return &Linha;
    if (!Linha.Versao && !TodasVersoes) TodasVersoes = &Linha;
  }
  return TodasVersoes;
}

TRegistroProvedores& RegistroProvedoresPrograma() {
  static TRegistroProvedores Registro;
  return Registro;
}

std::string NomeProvedor(TnfseProvedor Provedor) {
  static const char* const Nomes[] = {
#define PROVEDOR(Nome) #Nome,
#include "nfse/tables/Provedores.def"
#undef PROVEDOR
  };
  const size_t I = static_cast<size_t>(Provedor);
  return I < std::size(Nomes) ? Nomes[I] : std::to_string(I);
}

std::unique_ptr<IVEZuNFSeXProvider> TVEZuNFSeXProviderManager::SelecionaProvedor(
    TVEZuNFSeX& Componente, const TRegistroProvedores& Registro) {
  const TGeralConfNFSe& Geral = Componente.Configuracoes().Geral();
  const TLinhaProvedor* Linha = Registro.Busca(Geral.Provedor, Geral.Versao);
  if (!Linha) {
    bool Tratado = false;
    Componente.DisparaGerarLog("Nenhum provedor disponível para " + NomeProvedor(Geral.Provedor) +
                                   " na versão " + ConverteVersaoNFSeParaTexto(Geral.Versao),
                               Tratado);
    return nullptr;
  }
  return Linha->Fabrica(Componente);
}

namespace {

struct TServicoOferecido {
  bool TVEZuNFSeXServicosDispobilizados::*Oferecido;
  std::string TConfigSchemas::*Schema;
  const char* Nome;
  TOperacaoNFSe Operacao;
};

using S = TVEZuNFSeXServicosDispobilizados;
using C = TConfigSchemas;
const TServicoOferecido ServicosOferecidos[] = {
    {&S::EnviarLoteAssincrono, &C::Recepcionar, "EnviarLoteAssincrono", TOperacaoNFSe::opRecepcionar},
    {&S::EnviarLoteSincrono, &C::RecepcionarSincrono, "EnviarLoteSincrono", TOperacaoNFSe::opRecepcionarSincrono},
    {&S::EnviarUnitario, &C::GerarNFSe, "EnviarUnitario", TOperacaoNFSe::opGerarNFSe},
    {&S::ConsultarSituacao, &C::ConsultarSituacao, "ConsultarSituacao", TOperacaoNFSe::opConsultarSituacao},
    {&S::ConsultarLote, &C::ConsultarLote, "ConsultarLote", TOperacaoNFSe::opConsultarLote},
    {&S::ConsultarRps, &C::ConsultarNFSeRps, "ConsultarRps", TOperacaoNFSe::opConsultarNFSeRps},
    {&S::ConsultarNfse, &C::ConsultarNFSe, "ConsultarNfse", TOperacaoNFSe::opConsultarNFSe},
    {&S::ConsultarFaixaNfse, &C::ConsultarNFSePorFaixa, "ConsultarFaixaNfse", TOperacaoNFSe::opConsultarNFSePorFaixa},
    {&S::ConsultarServicoPrestado, &C::ConsultarNFSeServicoPrestado, "ConsultarServicoPrestado", TOperacaoNFSe::opConsultarNFSeServicoPrestado},
    {&S::ConsultarServicoTomado, &C::ConsultarNFSeServicoTomado, "ConsultarServicoTomado", TOperacaoNFSe::opConsultarNFSeServicoTomado},
    {&S::CancelarNfse, &C::CancelarNFSe, "CancelarNfse", TOperacaoNFSe::opCancelarNFSe},
    {&S::SubstituirNfse, &C::SubstituirNFSe, "SubstituirNfse", TOperacaoNFSe::opSubstituirNFSe},
    {&S::GerarToken, &C::GerarToken, "GerarToken", TOperacaoNFSe::opGerarToken},
    {&S::EnviarEvento, &C::EnviarEvento, "EnviarEvento", TOperacaoNFSe::opEnviarEvento},
    {&S::ConsultarEvento, &C::ConsultarEvento, "ConsultarEvento", TOperacaoNFSe::opConsultarEvento},
    {&S::ConsultarDFe, &C::ConsultarDFe, "ConsultarDFe", TOperacaoNFSe::opConsultarDFe},
    {&S::ConsultarParam, &C::ConsultarParam, "ConsultarParam", TOperacaoNFSe::opConsultarParam},
    {&S::ConsultarSeqRps, &C::ConsultarSeqRps, "ConsultarSeqRps", TOperacaoNFSe::opConsultarSeqRps},
    {&S::ConsultarLinkNfse, &C::ConsultarLinkNFSe, "ConsultarLinkNfse", TOperacaoNFSe::opConsultarLinkNFSe},
    {&S::ConsultarNfseChave, &C::ConsultarNFSePorChave, "ConsultarNfseChave", TOperacaoNFSe::opConsultarNFSePorChave},
    {&S::TestarEnvio, &C::Teste, "TestarEnvio", TOperacaoNFSe::opTesteEnvio},
};

std::set<std::string> ArquivosSchema(const std::string& Pasta) {
  std::set<std::string> Nomes;
  std::error_code Erro;
  for (std::filesystem::recursive_directory_iterator I(Pasta, Erro), Fim; !Erro && I != Fim;
       I.increment(Erro))
    if (I->is_regular_file()) Nomes.insert(I->path().filename().string());
  return Nomes;
}

}  // namespace

std::set<std::string> PapeisUsados(const TPerfilProvedor& Perfil) {
  std::set<std::string> Papeis;
  const TOperacoesPerfil& O = Perfil.Operacoes;
  for (const TEnvoltorio& E : O.Forma.Envoltorios)
    if (!E.Namespace.empty()) Papeis.insert(E.Namespace);
  for (const auto& Par : O.Namespaces) Papeis.insert(Par.second);
  if (O.Acao.Origem == TOrigemAcao::oaPapel) Papeis.insert(O.Acao.Texto);
  if (!Perfil.RegrasEscritor.NamespaceDeclaracao.empty())
    Papeis.insert(Perfil.RegrasEscritor.NamespaceDeclaracao);
  if (!Perfil.Mensagens.PapelNameSpace.empty()) Papeis.insert(Perfil.Mensagens.PapelNameSpace);
  return Papeis;
}

std::vector<std::string> ConfereRegistroProvedores(
    const TRegistroProvedores& Registro, TVEZuNFSeX& Componente, const std::string& PastaSchemas,
    const std::vector<std::string>& SchemasDaInstalacao) {
  std::vector<std::string> Problemas;
  std::set<std::string> Arquivos = ArquivosSchema(PastaSchemas);
  Arquivos.insert(SchemasDaInstalacao.begin(), SchemasDaInstalacao.end());
  std::set<TnfseProvedor> TodasVersoes, PorVersao, DuasFormas;
  for (const TLinhaProvedor& Linha : Registro.Linhas()) {
    const std::string Nome =
        NomeProvedor(Linha.Provedor) +
        (Linha.Versao ? " " + ConverteVersaoNFSeParaTexto(*Linha.Versao) : std::string());
    (Linha.Versao ? PorVersao : TodasVersoes).insert(Linha.Provedor);
    if (TodasVersoes.count(Linha.Provedor) && PorVersao.count(Linha.Provedor) &&
        DuasFormas.insert(Linha.Provedor).second)
      Problemas.push_back(NomeProvedor(Linha.Provedor) +
                          ": registrado para todas as versões e por versão");

    std::unique_ptr<TVEZuNFSeXProvider> Provedor;
    try {
      Provedor = Linha.Fabrica(Componente);
    } catch (const std::exception& E) {
      Problemas.push_back(Nome + ": não foi criado: " + E.what());
      continue;
    }
    if (!Provedor) {
      Problemas.push_back(Nome + ": não foi criado");
      continue;
    }
    const TConfigSchemas& Schemas = Provedor->PegaConfigSchemas();
    // A profile that does not validate, or whose files the installation
    // supplies, may name schemas the project lacks.
    if (const TPerfilProvedor* Perfil = Provedor->Perfil();
        Perfil && Schemas.Validar && !Perfil->Schemas.DaInstalacao) {
      std::vector<std::string> Nomeados;
      if (Perfil->Schemas.Todos) Nomeados.push_back(*Perfil->Schemas.Todos);
      for (const auto& Par : Perfil->Schemas.PorServico) Nomeados.push_back(Par.second);
      for (const std::string& Schema : Nomeados)
        if (Schema != "***" && !Arquivos.count(Schema))
          Problemas.push_back(Nome + ": schema inexistente: " + Schema);
    }
    const TConfigGeral& Geral = Provedor->PegaConfigGeral();
    const TPerfilProvedor* Perfil = Provedor->Perfil();
    // A profile that describes its web services as rows describes every one offered.
    const bool PorLinhas = Perfil && !Perfil->ServicosWeb.empty();
    // A service the provider never validates needs no schema.
    const auto Valida = [Perfil, &Schemas](TOperacaoNFSe Operacao) {
      if (!Schemas.Validar) return false;
      if (!Perfil || !Perfil->Schemas.Validados) return true;
      const std::vector<TOperacaoNFSe>& Lista = *Perfil->Schemas.Validados;
      return std::find(Lista.begin(), Lista.end(), Operacao) != Lista.end();
    };
    // A profile with an operation table offers exactly its operations.
    const bool PorOperacoes = Perfil && !Perfil->Operacoes.Linhas.empty();
    for (const TServicoOferecido& S : ServicosOferecidos) {
      const bool Oferecido = Geral.ServicosDisponibilizados.*S.Oferecido;
      if (PorOperacoes && !Oferecido && Perfil->Operacoes.Linha(S.Operacao) &&
          Schemas.*S.Schema != "***")
        Problemas.push_back(Nome + ": operação de serviço não oferecido: " + S.Nome);
      if (!Oferecido) continue;
      if (Schemas.*S.Schema == "***" && Valida(S.Operacao))
        Problemas.push_back(Nome + ": serviço oferecido sem schema: " + S.Nome);
      if (PorLinhas && !Perfil->ServicoWeb(S.Operacao))
        Problemas.push_back(Nome + ": serviço oferecido sem linha de serviço web: " + S.Nome);
      if (PorOperacoes && !Perfil->Operacoes.Linha(S.Operacao))
        Problemas.push_back(Nome + ": serviço oferecido sem operação: " + S.Nome);
    }
    if (Perfil)
      for (const std::string& Papel : PapeisUsados(*Perfil))
        if (std::none_of(Perfil->Uris.begin(), Perfil->Uris.end(),
                         [&](const TPapelUri& U) { return U.Nome == Papel; }))
          Problemas.push_back(Nome + ": papel de URI sem fonte: " + Papel);
    if (Perfil)
      for (const TPassoAjusteRetorno& Passo : Perfil->AjusteRetorno)
        if (!Passo.Aplica) Problemas.push_back(Nome + ": passo de ajuste do retorno vazio");
    if (Perfil)
      for (const TRegraPorNota& Regra : Perfil->RegrasEscritor.PorNota)
        if (!Regra.Aplica) Problemas.push_back(Nome + ": regra de escritor vazia: " + Regra.Nome);
  }
  return Problemas;
}

}  // namespace NFSe
