#include "fiscal/gnre/ResultLoteGNRE.h"

#include <exception>
#include <sstream>

#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/Mensagem.h"
#include "fiscal/gnre/ConversaoGNRE.h"
#include "fiscal/gnre/LeituraGNRE.h"
#include "platform/base/Log.h"

bool TTResultLote_GNRE::LeXml() {
  Leitor.Arquivo = SemPrefixoNs1(Leitor.Arquivo);
  Leitor.AtribuiGrupo(Leitor.Arquivo);
  if (Leitor.ExtraiGrupo(1, "TResultLote_GNRE").empty()) return false;
  bool Ok;
  ambiente = ConverteTextoEmTipoAmbiente(Ok, LeTexto(Leitor, "ambiente"));
  numeroRecibo = LeTexto(Leitor, "numeroRecibo");
  if (Leitor.Arquivo.find("versao=\"2.00\"") != std::string::npos) {
    LeSituacao();
    return LeResultadoXml();
  }
  resultado = LeTexto(Leitor, "resultado");
  LeSituacao();
  return LeResultadoTexto();
}

void TTResultLote_GNRE::LeSituacao() {
  if (Leitor.ExtraiGrupo(2, "situacaoProcess").empty()) return;
  codigo = LeInteiro(Leitor, "codigo");
  descricao = LeTexto(Leitor, "descricao");
}

bool TTResultLote_GNRE::LeResultadoTexto() {
  std::istringstream Linhas(resultado);
  std::string Linha;
  try {
    while (std::getline(Linhas, Linha)) {
      if (Linha.ends_with('\r')) Linha.pop_back();
      switch (Linha.empty() ? ' ' : Linha[0]) {
        case '0': LeCabecalhoPosicional(Linha, InfoCabec); break;
        case '1': {
          TGuiaCollectionItem Guia;
          LeGuiaPosicional(Linha, Guia);
          Guia.LinhaTexto = Linha;
          Guias.Acrescenta() = std::move(Guia);
          break;
        }
        case '2': {
          TRejeicaoGuiaCollectionItem Rejeicao;
          LeRejeicaoPosicional(Linha, Rejeicao);
          Rejeicoes.Acrescenta() = std::move(Rejeicao);
          break;
        }
        default: break;
      }
    }
  } catch (const std::exception& E) {
    RegistraLog("Resultado do lote GNRE ilegível: " + std::string(E.what()));
    return false;
  }
  return true;
}

bool TTResultLote_GNRE::LeResultadoXml() {
  if (Leitor.ExtraiGrupo(2, "resultado").empty()) return false;
  for (int N = 1;; ++N) {
    const std::string Recebida = Leitor.ExtraiGrupo(3, "guia", "", N);
    if (Recebida.empty()) break;
    TGuiaCollectionItem& Guia = Guias.Acrescenta();
    Guia.XmlGuia = std::string(DeclaracaoXmlUtf8) + "<guia versao=\"2.00\" xmlns=\"" +
                   std::string(NamespaceGNRE) + "\">" + Recebida + "</guia>";
    Guia.OrigemXml = true;
    Guia.SequencialGuia = N;
    Guia.SituacaoGuia = LeTexto(Leitor, "situacaoGuia");
    Guia.UFFavorecida = LeTexto(Leitor, "ufFavorecida");
    Guia.tipoGnre = LeTexto(Leitor, "tipoGnre");
    Guia.ValorPrincipal = LeDinheiro(Leitor, "valorGNRE");
    Guia.DataLimitePagamento = LeTexto(Leitor, "dataLimitePagamento");
    Guia.IdentificadorGuia = std::to_string(LeInteiro(Leitor, "identificadorGuia"));
    Guia.NumeroControle = LeTexto(Leitor, "nossoNumero");
    Guia.RepresentacaoNumerica = LeTexto(Leitor, "linhaDigitavel");
    Guia.CodigoBarras = LeTexto(Leitor, "codigoBarras");

    if (!Leitor.ExtraiGrupo(4, "contribuinteEmitente").empty()) {
      Guia.DocEmitente = LeTexto(Leitor, "CNPJ");
      if (!Guia.DocEmitente.empty()) Guia.TipoDocEmitente = 2;
      Guia.RazaoSocialEmitente = LeTexto(Leitor, "razaoSocial");
      Guia.EnderecoEmitente = LeTexto(Leitor, "endereco");
      Guia.MunicipioEmitente = LeTexto(Leitor, "municipio");
      Guia.UFEmitente = LeTexto(Leitor, "uf");
      Guia.CEPEmitente = LeTexto(Leitor, "cep");
      Guia.TelefoneEmitente = LeTexto(Leitor, "telefone");
      if (Guia.DocEmitente.empty()) {
        Guia.DocEmitente = LeTexto(Leitor, "CPF");
        Guia.TipoDocEmitente = 1;
      }
    }

    if (!Leitor.ExtraiGrupo(4, "itensGNRE").empty()) {
      for (int I = 1; !Leitor.ExtraiGrupo(5, "item", "", I).empty(); ++I) {
        Guia.CodReceita = LeInteiro(Leitor, "receita");
        Guia.DataVencimento = LeTexto(Leitor, "dataVencimento");
        for (int D = 1; !Leitor.ExtraiGrupo(6, "documentoOrigem", "", D).empty(); ++D) {
          const std::string Tipo = Leitor.LeAtributo("tipo", "documentoOrigem");
          if (Tipo == "10" || Tipo == "22" || Tipo == "24")
            Guia.NumDocOrigem = LeTexto(Leitor, "documentoOrigem");
        }
        if (!Leitor.ExtraiGrupo(6, "contribuinteDestinatario").empty()) {
          Guia.DocDestinatario = LeTexto(Leitor, "CNPJ");
          Guia.TipoDocDestinatario = 2;
          if (Guia.DocDestinatario.empty()) {
            Guia.DocDestinatario = LeTexto(Leitor, "CPF");
            Guia.TipoDocDestinatario = 1;
          }
        }
        if (!Leitor.ExtraiGrupo(6, "referencia").empty())
          Guia.MesAnoReferencia = LeTexto(Leitor, "mes") + LeTexto(Leitor, "ano");
        for (int V = 1; !Leitor.ExtraiGrupo(6, "valor", "", V).empty(); ++V) {
          const std::string Tipo = Leitor.LeAtributo("tipo", "valor");
          const Currency Valor = LeDinheiro(Leitor, "valor");
          if (Tipo == "11")
            Guia.ValorPrincipal = Valor;
          else if (Tipo == "21")
            Guia.ValorTotal = Valor;
          else if (Tipo == "31")
            Guia.Multa = Valor;
          else if (Tipo == "41")
            Guia.Juros = Valor;
          else if (Tipo == "51")
            Guia.AtualizacaoMonetaria = Valor;
        }
      }
    }

    if (!Leitor.ExtraiGrupo(4, "motivosRejeicao").empty()) {
      for (int M = 1; !Leitor.ExtraiGrupo(5, "motivo", "", M).empty(); ++M) {
        TRejeicaoGuiaCollectionItem& Rejeicao = Rejeicoes.Acrescenta();
        Rejeicao.SequencialGuia = N;
        Rejeicao.CodigoMotivo = LeInteiro(Leitor, "codigo");
        Rejeicao.DescricaoMotivo = LeTexto(Leitor, "descricao");
        Rejeicao.NomeCampo = LeTexto(Leitor, "campo");
      }
    }

    if (!Leitor.ExtraiGrupo(4, "informacoesComplementares").empty())
      Guia.InfoComplementares = LeTexto(Leitor, "informacao");
  }
  return true;
}
