// ISSGoiania: a reduced ABRASF 2 RPS with dates and times, generated one
// by one, the escaped message in "ws:ArquivoXML".
#include "nfse/providers/ABRASF/Provedores/ISSGoiania.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "nfse/core/MensagemXml.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/UrisProvedor.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ABRASF/LeituraABRASF.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/RespostaABRASF.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Texto.h"
#include "platform/os/Programa.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using namespace RespostaABRASF;

const TPerfilProvedor PerfilISSGoiania = [] {
  TPerfilProvedor P;
  P.Geral.QuebradeLinha = "\\s\\n";
  P.Geral.ModoEnvio = TModoEnvioNFSe::envGerarNFSe;
  P.Geral.ConsultaNFSe = false;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarUnitario = S.ConsultarRps = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Assinatura.Assina = {&TConfigAssinar::LoteGerarNFSe};
  P.Assinatura.UsarIdentificador = false;
  P.Mensagens.PapelNameSpace = "ISSGoiania";
  P.Schemas.Todos = "nfse_gyn_v02.xsd";
  P.Schemas.Validar = false;
  P.Escritor = {{"FormatoEmissao", static_cast<int32_t>(tcxDataHora)},
                {"FormatoCompetencia", static_cast<int32_t>(tcxDataHora)},
                {"NrOcorrCodigoTributacaoMunicipio", 1},
                {"IdentificarDeclaracao", false},
                {"IdentificarRps", true}};
  for (const char* Tag :
       {"NrOcorrValorIss", "NrOcorrDescontoCondicionado", "NrOcorrIssRetido",
        "NrOcorrResponsavelRetencao", "NrOcorrItemListaServico", "NrOcorrCodigoCnae",
        "NrOcorrExigibilidadeISS", "NrOcorrMunicipioIncidencia", "NrOcorrCompetencia",
        "NrOcorrOptanteSimplesNacional", "NrOcorrIncentivoFiscal"})
    P.Escritor.push_back({Tag, -1});
  P.Identificadores.Rps =
      TModeloId{"rps", {{TParteId::piDigitosRps}, {TParteId::piSerieRps}}};
  P.Uris = {{"ISSGoiania", TFonteUri::fuSecao, "", "/xsd/nfse_gyn_v02.xsd"},
            {"ISSGoianiaServico", TFonteUri::fuSecao}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "ws", "ISSGoianiaServico", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Dados = {"ws:ArquivoXML", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "ISSGoianiaServico", ""};
  Op.Caminho = {"{Op}Result", "{Resposta}"};
  Op.Linhas = {{O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
               {O::opConsultarNFSeRps, "ConsultarNfseRps", "ConsultarNfseRpsResposta"}};
  P.Reescritas = {{MoveAssinaturaISSGoiania, {O::opGerarNFSe}, true}};
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(),
                     PassoRemoveEspacosEntreTags()};
  return P;
}();

// The city file of the program's folder, as UTF-8; empty when missing.
std::string LinhasCidades() {
  const auto Arquivo = std::filesystem::path(PastaDoPrograma()) / "CidadesISSGoiania.txt";
  std::ifstream Entrada(Arquivo, std::ios::binary);
  if (!Entrada) return {};
  std::ostringstream Conteudo;
  Conteudo << Entrada.rdbuf();
  std::string Texto = Conteudo.str();
  if (!Utf8::Valido(Texto)) Texto = Windows1252ParaUtf8(Texto);
  return Texto;
}

// One address group read into End, its city named by the city file.
void LeEndereco(const TNFSeR_ABRASFv2& Leitor, TElementoXml E, TEndereco& End,
                bool ComPais) {
  using LeituraABRASF::TextoDe;
  End.Endereco = TextoDe(Leitor, E, "Endereco");
  End.Numero = TextoDe(Leitor, E, "Numero");
  End.Complemento = TextoDe(Leitor, E, "Complemento");
  End.Bairro = TextoDe(Leitor, E, "Bairro");
  End.CodigoMunicipio = TextoDe(Leitor, E, "CodigoMunicipio");
  End.UF = TextoDe(Leitor, E, "Uf");
  if (ComPais)
    End.CodigoPais =
        static_cast<int32_t>(LeituraABRASF::NumeroDe(Leitor, E, "CodigoPais", tcxInteiro));
  End.CEP = TextoDe(Leitor, E, "Cep");
  std::string UF;
  BuscaCidadeISSGoiania(LinhasCidades(), End.CodigoMunicipio, End.xMunicipio, UF);
  if (End.UF.empty()) End.UF = UF;
}

}  // namespace

void BuscaCidadeISSGoiania(const std::string& Linhas, const std::string& Codigo,
                           std::string& Nome, std::string& UF) {
  Nome.clear();
  UF.clear();
  if (Linhas.empty()) return;
  const std::string Curto = Codigo.empty() ? std::string() : Utf8::Copia(Codigo, 1);
  std::istringstream Entrada(Linhas);
  for (std::string Linha; std::getline(Entrada, Linha);) {
    if (!Linha.empty() && Linha.back() == '\r') Linha.pop_back();
    const size_t Primeiro = Linha.find(';');
    if (Linha.substr(0, Primeiro) != Curto) continue;
    if (Primeiro == std::string::npos) return;
    const size_t Segundo = Linha.find(';', Primeiro + 1);
    Nome = Utf8::Apara(Linha.substr(Primeiro + 1, Segundo == std::string::npos
                                                      ? std::string::npos
                                                      : Segundo - Primeiro - 1));
    if (Segundo != std::string::npos) UF = Utf8::Apara(Linha.substr(Segundo + 1));
    return;
  }
}

std::string MoveAssinaturaISSGoiania(std::string_view Xml) {
  const std::string FimAssinatura = FechamentoXml("", "Signature");
  const size_t Inicio = Xml.find("<Signature");
  const size_t Fim = Inicio == std::string_view::npos ? Inicio : Xml.find(FimAssinatura, Inicio);
  if (Fim == std::string_view::npos) return std::string(Xml);
  const std::string Assinatura(Xml.substr(Inicio, Fim + FimAssinatura.size() - Inicio));
  std::string Texto(Xml);
  for (size_t P = Texto.find(Assinatura); P != std::string::npos; P = Texto.find(Assinatura, P))
    Texto.erase(P, Assinatura.size());
  const std::string FimDeclaracao = FechamentoXml("", "InfDeclaracaoPrestacaoServico");
  const size_t Corte = Texto.find(FimDeclaracao);
  if (Corte == std::string::npos) return std::string(Xml);
  Texto.resize(Corte + FimDeclaracao.size());
  return Texto + TMensagemXml().Pronto(Assinatura).Fecha("", "Rps").Fecha("", "GerarNfseEnvio").Xml();
}

void TNFSeR_ISSGoiania200::LeEnderecoPrestador(TElementoXml No, const std::string& Nome) {
  if (const TElementoXml E = No.FilhoLocal(Nome)) LeEndereco(*this, E, NFSe.Prestador.Endereco, true);
}

void TNFSeR_ISSGoiania200::LeEnderecoTomador(TElementoXml No) {
  TEndereco& End = NFSe.Tomador.Endereco;
  if (const TElementoXml E = No.FilhoLocal("Endereco")) LeEndereco(*this, E, End, false);
  if (const TElementoXml E = No.FilhoLocal("EnderecoExterior")) {
    const std::string Completo = LeituraABRASF::TextoDe(*this, E, "EnderecoCompletoExterior");
    if (!Completo.empty()) End.Endereco = Completo;
    End.CodigoPais =
        static_cast<int32_t>(LeituraABRASF::NumeroDe(*this, E, "CodigoPais", tcxInteiro));
    if (End.CodigoPais > 0 && End.CodigoPais != 1058) End.UF = "EX";
  }
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderISSGoiania200::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_ISSGoiania200>(NFSe, this);
}

void TVEZuNFSeProviderISSGoiania200::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  TrataRetorno(
      Resposta, [&](TElementoXml Raiz) { LeMensagensRetorno(Raiz, Resposta); },
      [&](TElementoXml Raiz) {
        Resposta.Data = Data(Raiz, "DataRecebimento", tcxDataHora);
        Resposta.Protocolo = Texto(Raiz, "Protocolo");
        const TModoEnvioNFSe Modo = Resposta.ModoEnvio;
        if (Modo != TModoEnvioNFSe::envLoteSincrono && Modo != TModoEnvioNFSe::envGerarNFSe)
          return;
        const TElementoXml Lista = Raiz.FilhoLocal("ListaNfse");
        if (!Lista) {
          AdicionaErro(Resposta, TMensagemNFSe::msgSemListaNfse);
          return;
        }
        LeMensagensRetorno(Lista, Resposta);
        const std::vector<TElementoXml> Notas = Lista.Filhos("CompNfse");
        if (Notas.empty()) {
          AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
          return;
        }
        for (const TElementoXml& Comp : Notas) {
          const TElementoXml Inf = PrimeiroDe(Comp.FilhoLocal("Nfse"), {"InfNfse"});
          if (!Inf) return;
          Resposta.NumeroNota = Texto(Inf, "Numero");
          Resposta.CodigoVerificacao = Texto(Inf, "CodigoVerificacao");
          const TElementoXml Declaracao = Inf.FilhoLocal("DeclaracaoPrestacaoServico");
          const TElementoXml Rps =
              Declaracao ? Declaracao.LocalizaLocal("IdentificacaoRps") : TElementoXml();
          if (!Rps) return;
          TNotaFiscal* Nota = Componente().NotasFiscais().BuscaPorNumeroRps(Texto(Rps, "Numero"));
          SalvaArquivoNFSe(CarregaNotaXml(Nota, Comp.XmlExterno()));
        }
        Resposta.Sucesso = Resposta.Erros.Count() == 0;
      });
}

void TVEZuNFSeProviderISSGoiania200::TrataRetornoConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  const auto NenhumaNFSe = [&] {
    AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
    Resposta.Sucesso = false;
  };
  TrataRetorno(
      Resposta, [&](TElementoXml Raiz) { LeMensagensRetorno(Raiz, Resposta); },
      [&](TElementoXml Raiz) {
        Resposta.Sucesso = Resposta.Erros.Count() == 0;
        const TElementoXml Comp = Raiz.FilhoLocal("CompNfse");
        if (!Comp) return NenhumaNFSe();
        if (const TElementoXml Canc = Comp.FilhoLocal("NfseCancelamento")) {
          if (const TElementoXml Confirmacao = Canc.FilhoLocal("Confirmacao")) {
            Resposta.Data = Data(Confirmacao, "DataHora", tcxDataHora);
            Resposta.DescSituacao = SituacaoNotaCancelada;
          } else {
            NenhumaNFSe();
          }
        }
        const TElementoXml Nfse = Comp.FilhoLocal("Nfse");
        const TElementoXml Inf = Nfse ? Nfse.FilhoLocal("InfNfse") : TElementoXml();
        if (!Inf) return NenhumaNFSe();
        Resposta.NumeroNota = Texto(Inf, "Numero");
        Resposta.CodigoVerificacao = Texto(Inf, "CodigoVerificacao");
        Resposta.Data = Data(Inf, "DataEmissao", tcxDataHora);
        TNotasFiscais& Notas = Componente().NotasFiscais();
        TNotaFiscal* Nota = Notas.BuscaPorNumeroNFSe(Resposta.NumeroNota);
        if (!Nota)
          if (const TElementoXml Declaracao = Inf.FilhoLocal("DeclaracaoPrestacaoServico")) {
            const TElementoXml Rps = Declaracao.LocalizaLocal("IdentificacaoRps");
            if (!Rps) return NenhumaNFSe();
            Nota = Notas.BuscaPorNumeroRps(Texto(Rps, "Numero"));
          }
        SalvaArquivoNFSe(CarregaNotaXml(Nota, Comp.XmlExterno()));
      });
}

void RegistraISSGoiania(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proISSGoiania,
                    FabricaDe<TVEZuNFSeProviderISSGoiania200>(&PerfilISSGoiania));
}

}  // namespace NFSe
