#include "nfse/core/LeituraMensagens.h"

#include <gtest/gtest.h>

#include "nfse/core/NFSeWebserviceResponse.h"

using namespace NFSe;

namespace {

// "E:code:description:correction" per error, then "A:..." per alert.
std::string Lidas(const TRegraMensagens& Regra, const std::string& Xml) {
  const TArvoreXml Documento = TArvoreXml::Le(Xml);
  TNFSeEmiteResponse Resposta;
  LeMensagensPorRegra(Regra, Documento.Raiz(), Resposta);
  std::string R;
  const auto Junta = [&](const char* Tipo, const TNFSeEventoCollection& Lista) {
    for (size_t I = 0; I < Lista.Count(); ++I) {
      const TNFSeEventoCollectionItem& M = Lista.PegaItem(I);
      R += std::string(Tipo) + ":" + M.Codigo + ":" + M.Descricao + ":" + M.Correcao + " ";
    }
  };
  Junta("E", Resposta.Erros);
  Junta("A", Resposta.Alertas);
  return R;
}

}  // namespace

TEST(LeituraMensagens, RegrasComNomesAlternativos) {
  TRegraMensagens Padrao;
  Padrao.Listas = {"ListaMensagemRetorno", "Erros"};

  TRegraMensagens Alternativos = Padrao;
  Alternativos.Item = {"Erro", "erro"};
  Alternativos.Codigo = {"Codigo", "cod"};
  Alternativos.Descricao = {"Mensagem", "Descricao"};
  Alternativos.Correcao = {"Correcao", "Solucao"};

  TRegraMensagens SemNo = Padrao;
  SemNo.ProprioNo = false;

  TRegraMensagens Vazias = Padrao;
  Vazias.MensagemVazia = true;

  TRegraMensagens Alertas = Padrao;
  Alertas.AlertaCodigoContem = "A";
  Alertas.AlertaCodigoIgual = "000";
  Alertas.ListaAlertas = "ListaMensagemAlertaRetorno";

  const std::string Dois =
      "<r><ListaMensagemRetorno><MensagemRetorno><Codigo>E1</Codigo><Mensagem> Falhou "
      "</Mensagem><Correcao>Corrija</Correcao></MensagemRetorno><MensagemRetorno><Codigo>E2"
      "</Codigo><Mensagem></Mensagem></MensagemRetorno></ListaMensagemRetorno>"
      "<Erros><MensagemRetorno><Codigo>E3</Codigo><Mensagem>Outra</Mensagem></MensagemRetorno>"
      "</Erros></r>";
  const std::string NaRaiz =
      "<r><MensagemRetorno><Codigo>E9</Codigo><Mensagem>Na raiz</Mensagem></MensagemRetorno></r>";
  const struct {
    const char* Nome;
    const TRegraMensagens& Regra;
    std::string Xml;
    const char* Esperado;
  } Casos[] = {
      {"primeira lista presente", Padrao, Dois, "E:E1:Falhou:Corrija "},
      {"segunda lista", Padrao,
       "<r><Erros><MensagemRetorno><Codigo>E3</Codigo><Mensagem>Outra</Mensagem>"
       "</MensagemRetorno></Erros></r>",
       "E:E3:Outra: "},
      {"o próprio nó", Padrao, NaRaiz, "E:E9:Na raiz: "},
      {"sem o próprio nó", SemNo, NaRaiz, ""},
      {"mensagem vazia conta", Vazias, Dois, "E:E1:Falhou:Corrija E:E2:: "},
      {"nomes alternativos", Alternativos,
       "<r><Erros><erro><cod>7</cod><Descricao>Sem nome</Descricao><Solucao>Nomeie</Solucao>"
       "</erro></Erros></r>",
       "E:7:Sem nome:Nomeie "},
      {"nome principal antes do alternativo", Alternativos,
       "<r><Erros><Erro><Codigo>8</Codigo><cod>x</cod><Mensagem>M</Mensagem>"
       "<Descricao>D</Descricao></Erro><erro><Codigo>9</Codigo><Mensagem>N</Mensagem></erro>"
       "</Erros></r>",
       "E:8:M: "},
      {"alertas por código e por lista", Alertas,
       "<r><ListaMensagemRetorno><MensagemRetorno><Codigo>E1</Codigo><Mensagem>Erro</Mensagem>"
       "</MensagemRetorno><MensagemRetorno><Codigo>A10</Codigo><Mensagem>Aviso</Mensagem>"
       "</MensagemRetorno><MensagemRetorno><Codigo>000</Codigo><Mensagem>Ok</Mensagem>"
       "</MensagemRetorno><MensagemRetorno><Codigo>0000</Codigo><Mensagem>Quase</Mensagem>"
       "</MensagemRetorno></ListaMensagemRetorno><ListaMensagemAlertaRetorno><MensagemRetorno>"
       "<Codigo>L1</Codigo><Mensagem>Da lista</Mensagem></MensagemRetorno>"
       "</ListaMensagemAlertaRetorno></r>",
       "E:E1:Erro: E:0000:Quase: A:A10:Aviso: A:000:Ok: A:L1:Da lista: "},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    EXPECT_EQ(Lidas(C.Regra, C.Xml), C.Esperado);
  }
}
